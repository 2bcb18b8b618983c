// Items in the hand and on the ground, with the sample's scripts.
#include "game/interface/items.h"
#include "host/files.h"
#include "sample_data/kit/script_builder.h"
#include "script/machine/instances.h"
#include "support/fatal.h"
#include "support/play.h"
#include "world/hierarchy.h"
#include "world/object_database.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Hero refers into Game, so Game must be declared first. The hero starts with the knife as its
// first item in the hand.
class Items : public testing::Test {
protected:
    // Lays the item at the hero's feet for a few ticks.
    Project& StepOn(const char* name) {
        // The reference stays usable when the item has been used up, and callers ask it IsActive
        // to learn whether that happened. Adding 10 to Y puts the item lower, at the feet.
        Project& item = GetProject(name);
        SetProjectPosition(item, Game.Body().Position.R + Vec3{0, 10, 0});
        Game.Run(3);
        return item;
    }

    // Names come in the order of the hand's children, and the first of them is the one that shows.
    std::vector<std::string> Held() {
        std::vector<std::string> names;
        for (const Project* item : Pro[Hero.Hand]->Children) names.push_back(GetDataIndexName(item->Dataindex));
        return names;
    }

    void UseSelected() {
        Game.Run(40);
        Hero.SelectOpen = true;
        UseActiveItem(GetActiveItem(Hero), 0);
        Game.Run(2);
    }

    Play Game{1};
    Player& Hero = Game.Hero();
};

TEST_F(Items, PacksAreUsedUpUnlessTheyAreOfNoUse) {
    // At full health the large pack is left lying. With health down to 30 it is taken and adds 50.
    Project& kit = StepOn("hpacklg");
    EXPECT_TRUE(kit.IsActive());
    Hero.Health = 30;
    Game.Run(3);
    EXPECT_FALSE(kit.IsActive());
    EXPECT_EQ(Hero.Health, 80);

    // The order matters: jacket2 brings the hit points to 100, so jacket1 has nothing to add
    // afterwards and stays on the ground.
    for (const char* name : {"amopack", "shells", "tube", "jacket2"}) EXPECT_FALSE(StepOn(name).IsActive()) << name;
    EXPECT_TRUE(StepOn("jacket1").IsActive());
    EXPECT_THAT((std::array{Hero.Bullets, Hero.HeavyAmmo, Hero.FuelAmmo, Hero.HitPoints}), ElementsAre(40, 4, 80, 100));
    EXPECT_THAT(Held(), ElementsAre("knife"));
}

TEST_F(Items, AHandHoldsOneOfEachTypeAndShowsOnlyTheFirst) {
    Project& gun = StepOn("gun");
    // The second gun vanishes from the ground, yet the hand still lists one.
    EXPECT_FALSE(StepOn("gun").IsActive());
    EXPECT_THAT(Held(), ElementsAre("knife", "gun"));
    EXPECT_EQ(Hero.Bullets, 40);
    // The name is matched without regard to case, and the result is the index of the first gun,
    // not of the second.
    EXPECT_EQ(PlayerHasItem(0, "GUN"), gun.ProInx);
    EXPECT_FALSE(gun.Flags.Has(ProjectFlag::Drawn | ProjectFlag::CanBeHit));

    // Moves the child at index 1 to the front, and the Drawn flag goes from the knife to the gun
    // with it.
    SelectHandChild(*Pro[Hero.Hand], 1);
    EXPECT_THAT(Held(), ElementsAre("gun", "knife"));
    EXPECT_TRUE(gun.Flags.Has(ProjectFlag::Drawn));
    EXPECT_FALSE(Pro[Hero.Hand]->Children[1]->Flags.Has(ProjectFlag::Drawn));
}

TEST_F(Items, TheSelectionCyclesOverItemsWithIconsAndTheSelectedOneIsLaidDown) {
    // The hand holds the knife, but that cannot be laid down, so there is nothing to remove.
    EXPECT_EQ(PlayerRemoveItem(&Hero, 0), kNoProject);
    Project& key = StepOn("key");
    StepOn("gun");
    Project& bottle = StepOn("bottle");
    // The item picked up last is selected. The next one after the bottle is the key, as the cycle
    // wraps round and passes over the knife and the gun.
    EXPECT_EQ(GetActiveItem(Hero), &bottle);
    NextActiveItem(Hero);
    EXPECT_EQ(GetActiveItem(Hero), &key);
    EXPECT_TRUE(IsItemSelecting(Hero));

    EXPECT_EQ(RemoveItem(0, 0), key.ProInx);
    EXPECT_THAT(Held(), ElementsAre("knife", "gun", "bottle"));
    EXPECT_FALSE(IsItemSelecting(Hero));
    // Laid down relative to the shadow, 25 to the side and 3 higher: a shadow at 100, 50, 0 puts
    // the key at 75, 47, 0.
    EXPECT_EQ(key.Position.R, Game.Body().Shadow->Position.R - (Vec3{25, 3, 0}));
    EXPECT_EQ(key.Owner, nullptr);
    EXPECT_TRUE(key.Flags.HasAll(ProjectFlag::Drawn | ProjectFlag::CanBeHit));
}

TEST_F(Items, TheBottleAndTheMaskAreUsedOnce) {
    StepOn("bottle");
    // At full health the bottle does nothing and is kept. At 10 it adds 40 and is gone, as the
    // last list of this test shows.
    UseSelected();
    EXPECT_THAT(Held(), ElementsAre("knife", "bottle"));
    Hero.Health = 10;
    UseSelected();
    EXPECT_EQ(Hero.Health, 50);

    StepOn("gasmask");
    UseSelected();
    EXPECT_TRUE(Hero.Flags.Has(PlayerFlag::GasMask));
    EXPECT_THAT(Held(), ElementsAre("knife"));
}

TEST_F(Items, TheKnifeReachesWhatIsNearAndInFront) {
    Player& victim = *Play::Find(ActorType::Officer);
    // Reach is counted from the victim's edge, so the centre may be 12 further off than its
    // radius. The two cases beside the hero differ only in how far ahead they lie, 1.9 against 2.2
    // for 10 sideways, and the limit falls between them. A victim on the very same spot is struck.
    const float reach = BodyOf(victim).Radius + 12;
    const std::pair<Vec3, bool> cases[] = {{{0, 0, reach - 1}, true},
                                           {{0, 0, reach + 1}, false},
                                           {{10, 0, 1.9f}, false},
                                           {{10, 0, 2.2f}, true},
                                           {{}, true}};
    for (const auto& [offset, struck] : cases) {
        victim.Health = 100;
        SetProjectPosition(BodyOf(victim), Game.Body().Position.R + LocalToWorld(Game.Body(), offset));
        UseActiveItem(Pro[Hero.Hand]->Children[0], 0);
        EXPECT_EQ(victim.Health, struck ? 60 : 100) << offset.X << " " << offset.Z;
    }
}

// Each target hears of the use as the walk reaches it: one that an earlier target's script has made untouchable is
// passed over.
TEST(UseItem, ReachesEachTargetAsTheWalkComesToIt) {
    // Builds a script whose UseItem hides its own target, which marks that the use arrived. Given
    // another project's index, it first makes that one untouchable.
    const auto writeScript = [](const char* file, int untouched) {
        sample::ScriptBuilder script;
        script.Function("UseItem", [&](sample::Var, sample::Var) {
            if (untouched != kOwn) script.Call("ZOLSetProjectVars", untouched, ProjectVar::CanBeHit, false);
            script.Call("ZOLSetProjectVars", kOwn, ProjectVar::Drawn, false);
        });
        ASSERT_TRUE(host::WriteFile(file, script.Build()));
    };
    Play game{{.Prepare = [&] {
        writeScript("LEVEL1\\usefar.scr", kOwn);
        writeScript("LEVEL1\\usenear.scr", kOwn);
    }}};
    const Project& body = game.Body();
    const auto placeInFront = [&](const char* script) -> Project& {
        Project& target = GetProject("boulder");
        // Keeps the boulder where it is put. Its centre lies 10 beyond its radius, inside the
        // knife's 12.
        ClearFlags(target, kSimulated);
        SetFlags(target, ProjectFlag::CanBeHit | ProjectFlag::Drawn);
        SetProjectPosition(target, body.Position.R + LocalToWorld(body, {0, 0, target.Radius + 10}));
        BindScript(target, script);
        return target;
    };
    // The walk begins with the newest.
    const Project& far = placeInFront("usefar.scr");
    // The index of the far target is known only now, so the script is written anew, and this has
    // to happen before the near target is bound to it.
    writeScript("LEVEL1\\usenear.scr", far.ProInx);
    const Project& near = placeInFront("usenear.scr");
    UseActiveItem(Pro[game.Hero().Hand]->Children[0], 0);
    EXPECT_FALSE(near.Flags.Has(ProjectFlag::Drawn));
    EXPECT_FALSE(far.Flags.Has(ProjectFlag::CanBeHit));
    EXPECT_TRUE(far.Flags.Has(ProjectFlag::Drawn)) << "its turn came after it was out of reach";
}

TEST_F(Items, OnlyWeaponsMayLackAnIcon) {
    EXPECT_EQ(FatalText([&] { AddPlayerItem(Hero, GetProject("amopack")); }), "activeitem not found");
    Project beyondTheTable;
    // An index outside the table must give no icon, not an error.
    beyondTheTable.Dataindex = 5000;
    EXPECT_EQ(ItemIcon(beyondTheTable), std::nullopt);
    EXPECT_EQ(FatalText([] { SetItemTextureNr(1024, 1); }), "SetItemTextureNr out of range");
}

} // namespace
