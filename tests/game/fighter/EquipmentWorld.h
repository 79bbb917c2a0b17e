#pragma once
// The fighters' world with everything they wear: the equipment and pet templates registered, the
// armour record and the four body-sprite records loaded from the shipped data, as the game loads
// them at start-up.

#include <fstream>
#include <sstream>
#include <string>

#include "game/content/EquipmentBuilder.h"
#include "game/content/EquipmentScenes.h"
#include "game/content/FighterArt.h"
#include "game/content/PetTemplates.h"
#include "game/core/DataAssets.h"
#include "game/core/GameLayers.h"
#include "tests/game/fighter/FighterWorld.h"

namespace rf::test {

class EquipmentWorld : public FighterWorld {
  protected:
    void SetUp() override {
        FighterWorld::SetUp();
        EquipmentBuilder::RegisterTemplates(world.templates());
        PetTemplates::Register(world.templates());
        DataAssets& data = DataAssets::Current();
        int unresolved = 0;
        ASSERT_TRUE(DataAssets::Parse("armor.json", Read("armor.json"), world.templates(),
                                      data.dataArmor, unresolved));
        ASSERT_EQ(unresolved, 0);
        const std::pair<const char*, Data_Magic*> looks[] = {
            {"magic_ragdoll.json", &data.dataRagdoll},
            {"magic_android.json", &data.dataAndroid},
            {"magic_bone.json", &data.dataBone},
            {"magic_bambo.json", &data.dataBambo}};
        for (auto [file, asset] : looks) {
            ASSERT_TRUE(
                DataAssets::Parse(file, Read(file), FighterArt::FindSprite, *asset, unresolved));
            ASSERT_EQ(unresolved, 0) << file;
        }
    }

    static std::string Read(const std::string& file) {
        std::ifstream in(std::string(RAGFIELD_SOURCE_DIR "/assets/data/") + file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static Rigidbody2D* Body(CharacterController* f, BodyPart p) {
        return f->Parts()[static_cast<int>(p)];
    }
    // The child of `parent` named `name`, or nullptr.
    static GameObject* Child(Rigidbody2D* parent, const std::string& name) {
        for (Transform* t : parent->transform()->children())
            if (t->gameObject()->name == name) return t->gameObject();
        return nullptr;
    }
    static int Layer(const std::string& name) { return LayerMask::NameToLayer(name); }
};

}  // namespace rf::test
