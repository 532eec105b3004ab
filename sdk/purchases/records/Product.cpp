#include "sdk/purchases/records/Product.h"

#include "base/text/Text.h"
#include "sdk/purchases/LogOrigin.h"

namespace Halvern::InAppPurchases {
namespace {

void TakeUnlessEmpty(std::string& field, std::string value) {
    if (!value.empty())
        field = std::move(value);
}

} // namespace

void Product::Update(const IProduct& other) {
    TakeUnlessEmpty(id, other.Id());
    TakeUnlessEmpty(storeId, other.StoreId());
    initialized = other.Initialized();
    TakeUnlessEmpty(price, other.Price());
    if (other.PriceAmount() > 0)
        priceAmount = other.PriceAmount();
    TakeUnlessEmpty(currencyCode, other.CurrencyCode());
    TakeUnlessEmpty(originalJson, other.OriginalJson());
    if (other.Type() != ProductType::None)
        type = other.Type();
    TrimPrice();
}

void Product::TrimPrice() {
    trimmedPrice = price.empty() ? "" : TrimPrice(price).value_or(trimmedPrice);
}

NullableText Product::TrimPrice(std::string_view text) {
    constexpr std::u32string_view Digits = U"0123456789";
    constexpr std::u32string_view DigitsAndSeparators = U"0123456789 \u00a0,.";
    const std::u32string characters = base::Decode(text);
    std::size_t first = characters.find_first_of(Digits);
    for (; first != characters.npos; first = characters.find_first_of(Digits, first + 1)) {
        const std::size_t last =
            characters.find_last_of(Digits, characters.find_first_not_of(DigitsAndSeparators, first));
        if (last > first)
            return base::Encode(characters.substr(first, last - first + 1));
    }
    return std::nullopt;
}

std::string Product::ToString() const {
    return base::Format("{0}:\n  Id={1}\n  StoreId={2}\n  Type={3}\n  Price={4}\n  PriceAmount={5}\n  CurrencyCode={6}",
                        {FullName(typeid(*this)), id, storeId, NameOf(type), price, priceAmount, currencyCode});
}

} // namespace Halvern::InAppPurchases
