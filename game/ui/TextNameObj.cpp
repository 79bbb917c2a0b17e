#include "game/ui/TextNameObj.h"

#include "engine/ui/Text.h"
#include "game/core/RootManager.h"

namespace rf {

void TextNameObj::Content(const std::string& itemName, int price) {
    if (!txtName) return;
    const bool campaign = RootManager::Campaign();
    txtName->text =
        campaign ? itemName + kPriceBefore + std::to_string(price) + kPriceAfter : itemName;
}

void TextNameObj::ContentMain(const std::string& itemName) {
    if (txtName) txtName->text = itemName;
}

}  // namespace rf
