// The query world moves its broadphase proxies with Bullet's own update and searches for the new
// pairs itself. Ray casts meet their candidates in the trees' order and the step's pairs come in
// the pair cache's order, so a broadphase driven that way must stay exactly what Bullet's
// setAabb makes of it: the same trees, stages, counters and pairs in the same order.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/QueryWorld.h"

namespace fc {
namespace {

struct Broadphase {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase tree;
    std::vector<btBroadphaseProxy*> proxies;
    Broadphase() { tree.setVelocityPrediction(1.0f); }
    ~Broadphase() {
        for (btBroadphaseProxy* p : proxies)
            tree.destroyProxy(p, &dispatcher);
    }
};

// A text of everything a later query can see: each tree's shape with its volumes' bits and
// leaves, the stage lists in order, the counters, and the pairs in their order.
void Describe(const btDbvtNode* n, std::string& out) {
    if (!n) {
        out += "-";
        return;
    }
    char bits[sizeof(btDbvtVolume)];
    std::memcpy(bits, &n->volume, sizeof bits);
    out.append(bits, sizeof bits);
    if (n->isinternal()) {
        out += "(";
        Describe(n->childs[0], out);
        Describe(n->childs[1], out);
        out += ")";
    } else {
        out += "#" + std::to_string(static_cast<btBroadphaseProxy*>(n->data)->m_uniqueId);
    }
}

std::string Describe(btDbvtBroadphase& b) {
    std::string out;
    for (const btDbvt& t : b.m_sets)
        Describe(t.m_root, out);
    for (const btDbvtProxy* stage : b.m_stageRoots) {
        out += "|";
        for (const btDbvtProxy* p = stage; p; p = p->links[1])
            out += std::to_string(p->m_uniqueId) + ",";
    }
    out += "|" + std::to_string(b.m_newpairs) + " " + std::to_string(b.m_updates_call) + " " +
           std::to_string(b.m_updates_done) + " " + std::to_string(b.m_needcleanup) + " " +
           std::to_string(b.m_stageCurrent) + "|";
    const btBroadphasePairArray& pairs = b.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
        out += std::to_string(pairs[i].m_pProxy0->m_uniqueId) + "-" +
               std::to_string(pairs[i].m_pProxy1->m_uniqueId) + ",";
    return out;
}

TEST(BroadphaseBounds, LeavesTheBroadphaseAsBulletsOwnUpdateDoes) {
    Broadphase bullet, ours;
    std::vector<const btDbvtNode*> stack;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> place(-30.0f, 30.0f), size(0.2f, 4.0f),
        nudge(-0.3f, 0.3f);
    std::vector<btVector3> mins, maxs;
    for (int i = 0; i < 120; ++i) {
        const btVector3 lo(place(rng), place(rng) * 0.1f, place(rng));
        const btVector3 hi = lo + btVector3(size(rng), size(rng), size(rng));
        mins.push_back(lo);
        maxs.push_back(hi);
        for (Broadphase* b : {&bullet, &ours})
            b->proxies.push_back(
                b->tree.createProxy(lo, hi, BOX_SHAPE_PROXYTYPE, nullptr, 1, -1, &b->dispatcher));
    }
    ASSERT_EQ(Describe(bullet.tree), Describe(ours.tree));
    for (int step = 0; step < 300; ++step) {
        // A few movers drift, now and then one jumps or stands (bounds set unchanged); the
        // rest rest and go over to the resting tree.
        for (int k = 0; k < 12; ++k) {
            const size_t i = (step * 7 + k * 13) % mins.size();
            const int kind = static_cast<int>(rng() % 8);
            btVector3 move(0, 0, 0);
            if (kind == 0) move = btVector3(place(rng), 0, place(rng)) - mins[i];
            if (kind >= 2) move = btVector3(nudge(rng), 0, nudge(rng));
            mins[i] += move;
            maxs[i] += move;
            bullet.tree.setAabb(bullet.proxies[i], mins[i], maxs[i], &bullet.dispatcher);
            SetBroadphaseBounds(ours.tree, ours.proxies[i], mins[i], maxs[i], &ours.dispatcher,
                                stack);
            ASSERT_EQ(Describe(bullet.tree), Describe(ours.tree))
                << "step " << step << " move " << k;
        }
        if (step % 3 != 2) {
            bullet.tree.calculateOverlappingPairs(&bullet.dispatcher);
            ours.tree.calculateOverlappingPairs(&ours.dispatcher);
            ASSERT_EQ(Describe(bullet.tree), Describe(ours.tree)) << "step " << step;
        }
    }
    EXPECT_GT(bullet.tree.getOverlappingPairCache()->getNumOverlappingPairs(), 10);
}

}  // namespace
}  // namespace fc
