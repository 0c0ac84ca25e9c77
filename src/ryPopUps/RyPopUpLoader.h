#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"

namespace ry {

/// A progress overlay without buttons, which its opener hides. Any structure empties its text.
class RyPopUpLoader : public RyPopUp {
public:
    SkinPart<RyLoadingIndicator> loadingIndicator{this, "loadingIndicator"};

    RyPopUpLoader();

    /// A negative value hides the bar.
    void setLoadingPercent(qreal percent);
    /// An empty text takes no room.
    void setLoadingText(const QString& text);

    void setStructureXML(const XML& structure) override;
    /// Hides the bar.
    void destroy() override;

protected:
    void partAdded(const Part& part) override;

private:
    qreal _loadingPercent = RyLoadingIndicator::noProgress;
    QString _loadingText;
};

} // namespace ry
