// The scene of the drawing in progress, held for one DrawMonth on the painting thread.
#include "drawing/month_scene.h"

namespace mirt {
namespace {

const MonthScene kNoScene{};
const MonthScene* current = nullptr;

}  // namespace

const MonthScene& DrawnScene() { return current != nullptr ? *current : kNoScene; }

SceneInUse::SceneInUse(const MonthScene& scene) : previous_(current) { current = &scene; }

SceneInUse::~SceneInUse() { current = previous_; }

}  // namespace mirt
