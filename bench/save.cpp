// One save of the full station: the record collected, written pretty to the temporary file
// (flushed to disk) and renamed over the save file.
#include <benchmark/benchmark.h>

#include "BenchStation.h"
#include "core/GameManager.h"
#include "core/LocalSaveManager.h"
#include "platform/scene/GameObject.h"
#include "station/Station.h"

namespace {

void BM_SaveFullStation(benchmark::State& state) {
    fc::bench::BenchFolder dir;
    fc::bench::WriteFullStationSave(dir);
    fc::HeadlessSession session(fc::bench::Options(dir, false));
    if (!session.Start(nullptr)) {
        state.SkipWithError("station not built");
        return;
    }
    session.Run(5.0);
    fc::Station& st = session.station();
    const fc::Vec3 at = st.attendant.root->transform().position();
    for (auto _ : state)
        st.save->SavePlayerData(st.gm->Coin(), st.gm->level, at);
}
BENCHMARK(BM_SaveFullStation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
