// The station's crowd has a slot for each of its walkers and no more: every worker the station
// file names must be able to walk at the same time. A crowd short of slots would leave the last
// one "unreachable", a worker who never moves.
#include <gtest/gtest.h>

#include <vector>

#include "StationFixture.h"
#include "platform/nav/NavAgent.h"
#include "service/aiscript.h"

namespace fc::test {
namespace {

TEST(StationCrowd, EveryWorkerWalksAtOnce) {
    StationWorld w(ShippedStation());
    ASSERT_NE(w.st, nullptr);
    std::vector<StationWorker>& workers = w.st->workers;
    ASSERT_GE(workers.size(), 2u) << "the test needs walkers to share the crowd";
    std::vector<NavAgent*> agents;
    for (StationWorker& worker : workers) {
        // Hired: the worker and the area it stands in are out.
        for (GameObject* o = worker.root; o; o = o->parent())
            o->SetActive(true);
        worker.ai->SetEnabled(false);  // the test sends them itself
        agents.push_back(worker.root->GetComponent<NavAgent>());
        ASSERT_NE(agents.back(), nullptr) << worker.name;
    }
    w.Run(0.1f);
    // Each to the next one's waiting spot: all of them on their way together.
    for (size_t i = 0; i < workers.size(); ++i) {
        const StationWorker& to = workers[(i + 1) % workers.size()];
        ASSERT_TRUE(agents[i]->SetDestination(to.waitingArea->transform().position()))
            << workers[i].name;
    }
    w.Run(0.5f);
    for (size_t i = 0; i < workers.size(); ++i) {
        SCOPED_TRACE(workers[i].name);
        EXPECT_FALSE(agents[i]->unreachable());
        EXPECT_TRUE(agents[i]->hasPath());
        EXPECT_GT(glm::length(agents[i]->velocity()), 0.1f) << "standing, not walking";
    }
}

}  // namespace
}  // namespace fc::test
