#include "app/AlreadyOpenWindow.h"

#include "ryPlatform/device/Device.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "ryPopUps/RyPopUpOK.h"

#include <QLocale>
#include <QQuickWindow>

namespace ry {

namespace {

constexpr QSizeF noticeSize(640, 400);

} // namespace

AlreadyOpenWindow::AlreadyOpenWindow()
{
    window().setTitle(QStringLiteral("Qelvo"));
    resizeWindow(noticeSize);
    // The language that the user chose is in the other copy's storage, so the system's is the best guess.
    TranslationManager::instance().setLocaleChain({QLocale::system().name()});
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
