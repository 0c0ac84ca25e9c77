#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicComponents/RyDCInput.h"

namespace ry {

/// Asks for the server's domain, and cannot be dismissed. It needs the controllers. Any structure makes it offer
/// `settings::defaultDomain` anew.
class RyPopUpAutorisation : public RyPopUp {
public:
    SkinPart<RyDCInput> url{this, "url", Required};
    SkinPart<RyButton> buttonClose{this, "buttonClose"};

    RyPopUpAutorisation();

    /// The domain exactly as it was typed.
    QString urlString() const { return _url.text(); }

protected:
    void initStructure(const XML& structure) override;

private:
    XML _url;
};

} // namespace ry
