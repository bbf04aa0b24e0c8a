#include "member_batch_loop.h"

#include "PvToolbox/EntSelect.h"
#include "acrx/acut.h"
#include "placement/placement_frame.h"

namespace pvhub {

void RunMemberBatches(const MemberBatchCommand& command, const LayMemberBatch& lay) {
    PlacementFrame frame(command.name, command.insertionPoint);
    SagRodBatch batch(command.face);
    SagRodLayoutScope layout(command.name, batch);
    CInsertPtDlg& bar = frame.InsertBar();
    for (;;) {
        acutPrintf("%s", command.prompt);
        EntSelect selector;
        selector.SetTypeFilter("PVPROFILEDBAR");
        selector.SetLayerFilter(command.layers);
        // Ending the selection, with Enter or Esc, keeps the last batch.
        if (!selector.doIt()) return;
        // The previous batch stays in the drawing and leaves the bar.
        bar.ReleaseBatch();
        batch.Clear();
        if (selector.ids().length() < 2) return;
        const bool goOn = lay(selector.idsInPickOrder(), batch);
        frame.TellRefusals();
        if (!goOn) return;
        batch.HandTo(bar, command.insertionPoint);
    }
}

}  // namespace pvhub
