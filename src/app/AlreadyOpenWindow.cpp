#include "app/AlreadyOpenWindow.h"

#include "ryCore/uiManager/LanguageChoice.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "ryPopUps/RyPopUpOK.h"

#include <QQuickWindow>

namespace ry {

namespace {

constexpr QSizeF noticeSize(640, 400);

} // namespace

AlreadyOpenWindow::AlreadyOpenWindow()
{
    window().setTitle(QStringLiteral("Qelvo"));
    resizeWindow(noticeSize);
    // The other copy owns the storage, and its packs are not read here: the user's choice speaks where the application
    // carries a pack for it, else the system's language.
    TranslationManager::instance().setLocaleChain({languageChoice::toSpeak({})});
    addEventListenerOnce(DisplayEvent::CREATION_COMPLETE, this, &AlreadyOpenWindow::tell);
}

void AlreadyOpenWindow::tell()
{
    const auto end = [] { Device::current().exit(); };
    auto* notice = _notice.show<RyPopUpOK>(
        _uiController, [end](RyPopUpOK&) { end(); }, end);
    notice->setStructureXML(XML("structure", {XML("label", "ALREADY_OPEN_LABEL"),
                                              XML("message", "ALREADY_OPEN_MESSAGE"), XML("okOnly", "true")}));
}

} // namespace ry
