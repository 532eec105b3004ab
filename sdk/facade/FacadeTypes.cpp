/*
 * Registers the two tester panel classes with the "Facade" module, each under its dotted full name
 * and as an ITesterGUIFoldout, the interface that both of them derive from.
 */
#include "sdk/facade/FacadeTypes.h"

#include "sdk/core/types/ModuleTypes.h"
#include "sdk/facade/testergui/FirebaseFoldout.h"
#include "sdk/facade/testergui/ORBKITAdsTesterGUI.h"

namespace Quenmark::Swiftplay {

void RegisterFacadeTypes() {
    using namespace Halvern::TesterGUI;
    const Halvern::ModuleTypes types("Facade");
    types.Class<ORBKIT::FirebaseFoldout, ITesterGUIFoldout>("Halvern.TesterGUI.ORBKIT.FirebaseFoldout");
    types.Class<ORBKIT::ORBKITAdsTesterGUI, ITesterGUIFoldout>("Halvern.TesterGUI.ORBKIT.ORBKITAdsTesterGUI");
}

} // namespace Quenmark::Swiftplay
