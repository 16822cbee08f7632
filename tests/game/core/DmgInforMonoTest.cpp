// The contact-damage record of an object: made from its configured values on first use, and the same
// record every time after, so the player's contact sweep allocates nothing and names its killer.
#include "game/core/DmgInforMono.h"

#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/testing/TestHost.h"

namespace {

TEST(DmgInforMono, TheRecordIsMadeOnceFromTheTemplatesValues) {
    eng::test::Host host;
    eng::Node* n = eng::ObjectBuilder::Build(eng::Json::parse(
        R"({"name": "saw", "components": [{"type": "DmgInforMono", "entityId": 7, "entityParam": 2, "dmgSource": 3}]})"));
    ASSERT_NE(n, nullptr);
    auto* mono = n->GetComponent<orbitwing::DmgInforMono>();
    ASSERT_NE(mono, nullptr);
    orbitwing::DamageInfor& first = mono->DmgInfor();
    EXPECT_EQ(first.dmg, 0);
    EXPECT_EQ(first.entityId, 7);
    EXPECT_EQ(first.entityParam, 2);
    EXPECT_EQ(first.source, orbitwing::DmgSource::BossSkill);
    mono->entityId = 9;  // later changes of the fields do not reach a record already made
    EXPECT_EQ(&mono->DmgInfor(), &first);
    EXPECT_EQ(mono->DmgInfor().entityId, 7);
}

}  // namespace
