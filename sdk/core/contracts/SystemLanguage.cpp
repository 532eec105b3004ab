/*
 * Builds the current SystemLanguage from the two-letter ISO language name of the system locale's
 * culture.
 */
#include "sdk/core/contracts/ILocalizationService.h"
#include "sdk/core/metadata/SystemLocaleProvider.h"

namespace Halvern::Localization {

SystemLanguage SystemLanguage::Current() {
    return {Metadata::SystemLocaleProvider::CultureInfo().twoLetterIsoLanguageName};
}

} // namespace Halvern::Localization
