#pragma once

#include "ryCommonLibrary/interfaces/IUIController.h"

#include <QStringList>

namespace ry::test {

/// Stands in for the user interface where a test has no window. It notes what it is asked to do, and has no regions,
/// theme or dialogs to hand out.
class RecordingUIController : public IUIController {
public:
    /// Like "setSkin Night", in order. Errors are in `errors` instead.
    QStringList calls;
    /// Runs after each entry that is added to `calls`.
    std::function<void()> onCall;
    QStringList errors;
    /// The request that came with the last error.
    ServerRequest* failedRequest = nullptr;

    IRyModuleViewContainer* getViewContainer(int) const override { return nullptr; }
    XML currentViewXML() const override { return _currentView; }
    XML lastViewXML() const override { return _lastView; }
    XML currentLanguageXML() const override { return _language; }
    XML currentLanguageShortXML() const override { return _languageShort; }

    IDynamicSkinManager* dynamicSkinManager() const override { return nullptr; }
    void setDpiScale(double scale) override { note("setDpiScale " + QString::number(scale)); }
    void setTouchControl(bool on) override { note(on ? "setTouchControl true" : "setTouchControl false"); }
    void setSkin(const QString& name) override { note("setSkin " + name); }
    void setLanguage(const QString& locale) override { note("setLanguage " + locale); }
    void setDefaultLanguage(const QString& locale) override { note("setDefaultLanguage " + locale); }

    void showView(const QString& name, int = ownRegion) override { note("showView " + name); }
    void hideView(const QString& name) override { note("hideView " + name); }
    void clearView(const QString& name) override { note("clearView " + name); }

    IRyPopUp* showPopUp(Class<RyPopUp>) override { return note("showPopUp"), nullptr; }
    IRyPopUp* hidePopUp(Class<RyPopUp>) override { return note("hidePopUp"), nullptr; }
    bool activePopUps() const override { return false; }
    void closeAllPopUps() override { note("closeAllPopUps"); }

    IRyPopUp* showError(const QString& message, ServerRequest* request = nullptr) override
    {
        errors << message;
        failedRequest = request;
        return nullptr;
    }

    void refreshUI() override { note("refreshUI"); }

private:
    void note(const QString& call)
    {
        calls << call;
        if (onCall)
            onCall();
    }

    XML _currentView{"currentView"};
    XML _lastView{"lastView"};
    XML _language{"currentLanguage"};
    XML _languageShort{"currentLanguageShort"};
};

} // namespace ry::test
