// The save under the file's lock, with its questions and messages.
#include "editors/common/save_flow.h"

#include "family/win32/family_file_store.h"
#include "editors/common/editor_ui.h"
#include "family/failure_texts.h"
#include "family/win32/family_mutex.h"
#include "family/win32/family_text.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "resources/text_ids.h"

namespace mirt::editors {

// Carries a save through to a result the editor can act on. Each pass of RunSave takes the
// family's file lock, lets SaveBlocks try, and then handles the outcome: success is broadcast, a
// failure is worded by ShowFileFailure, and a conflict is put to the user. Only the answer Yes
// starts another pass; all other paths return.
void ShowFileFailure(HWND owner, int localeFlag, bool writing, const std::string& path,
                     const std::string& reason) {
  std::wstring text = writing ? WideFromSjis(FileWriteFailureText(localeFlag, path))
                              : LoadText(IDS_EDITOR_READ_FAILED, localeFlag) + L"\r\n" +
                                    WideFromSjis(path);
  text += L"\r\n" + WideFromSjis(reason);
  if (writing) text += L"\r\n" + LoadText(IDS_EDITOR_TEXT_KEPT, localeFlag);
  TellUser(owner, BoxKind::Error, text);
}

SaveFlow RunSave(HWND owner, int localeFlag, BlockSaveRequest request) {
  SaveFlow flow;
  for (;;) {
    BlockSaveOutcome outcome;
    {
      // The inner block frees the lock before any outcome is handled, so other programs are not
      // held up while a question waits for its answer.
      NamedMutexLock lock(kFamilyFileMutex, kFamilyFileWait);
      if (!lock.Held()) {
        TellUser(owner, BoxKind::Warning, LoadText(IDS_EDITOR_BUSY, localeFlag));
        flow.result = FLOW_FAILED;
        return flow;
      }
      outcome = SaveBlocks(FamilyFileStore(), request);
    }
    switch (outcome.result) {
      case SAVE_DONE:
        flow.result = FLOW_SAVED;
        // After a save this holds the selected blocks; on a conflict the same field holds the
        // whole file's bytes.
        flow.selected = std::move(outcome.current);
        BroadcastFileChange();
        return flow;
      case SAVE_READ_FAILED:
      case SAVE_WRITE_FAILED:
        ShowFileFailure(owner, localeFlag, outcome.result == SAVE_WRITE_FAILED, request.path,
                        outcome.reason);
        flow.result = FLOW_FAILED;
        return flow;
      case SAVE_CONFLICT: {
        // Cancel is the default button, so a hasty Enter neither overwrites the file nor drops the
        // text.
        const int answer =
            TellUser(owner, BoxKind::Warning, LoadText(IDS_EDITOR_CONFLICT, localeFlag),
                     BoxOptions::Buttons(MB_YESNOCANCEL, MB_DEFBUTTON3));
        if (answer == IDYES) {
          // Overwrite what the user was told about; a further change asks again.
          const BlockSpans spans = SpanDayBlocks(outcome.current);
          // The selection is made afresh because the blocks may lie elsewhere in the changed file.
          // The request is RunSave's own copy, so the caller's stays as it was.
          request.loaded = SelectedBytes(outcome.current, spans, request.select(spans));
          continue;
        }
        if (answer == IDNO) {
          flow.result = FLOW_RELOAD;
          flow.fileBytes = std::move(outcome.current);
          return flow;
        }
        flow.result = FLOW_CANCELLED;
        return flow;
      }
    }
  }
}

}  // namespace mirt::editors
