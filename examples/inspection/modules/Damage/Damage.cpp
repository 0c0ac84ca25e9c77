// The module "Damage": a form over a `DDamage` record, with three more types of row.
//
//     photos  a carousel over the record's images
//     sample  a button that adds the picture at its attribute `url`, for a device without camera or pictures
//     send    a button that posts the process file and the photos to its child `url`, once every field that shows is
//             in order; otherwise it lists those that are not

#include "common/FormController.h"
#include "common/FormView.h"
#include "common/Process.h"
#include "ryClasses/RyModule.h"
#include "ryCommonLibrary/dataStructures/DDamage.h"
#include "ryCommonLibrary/dataStructures/DImage.h"
#include "ryCommonLibrary/dataStructures/DImageCarousel.h"
#include "ryCommonLibrary/tools/MediaPromiseImage.h"
#include "ryCommonLibrary/tools/RowObject.h"
#include "ryCommonLibrary/tools/server/ServerRequest.h"
#include "ryDynamicComponents/RyDCImage.h"
#include "ryDynamicComponents/RyDCImageCarousel.h"
#include "ryPlatform/classes/PackageEntry.h"
#include "ryPlatform/events/Outcome.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPopUps/RyPopUpOK.h"
#include "ryToolkit/layout/VGroup.h"

#include <QFileInfo>

using namespace ry;
using namespace inspection;

namespace {

Status attach(HttpPostData& body, const QString& part, const QString& location, const QString& contentType)
{
    const Result<QString> path = storage::resolve(location);
    const Result<QByteArray> content = path ? files::read(*path) : path.failure();
    if (!content)
        return content.failure();
    body.addFile(part, *content, QFileInfo(*path).fileName(), contentType);
    return {};
}

/// The process file, each photo as it was taken and, if it has been annotated, as it shows.
Result<HttpPostData> makeReport(const DImageCarousel& photos)
{
    HttpPostData body;
    if (const Status attached = attach(body, "process", process::file(), "application/xml"); !attached)
        return Failure{attached.error()};
    for (const XML& node : photos.images()) {
        const DImage photo(node);
        for (const QString& url : {photo.localURL(), photo.editedURL()}) {
            if (const Status attached = url.isEmpty() ? Status() : attach(body, "photo", url, "image/jpeg"); !attached)
                return Failure{attached.error()};
        }
    }
    body.close();
    return body;
}

class DamageController : public FormController {
protected:
    void addRow(Group& card, const XML& structure) override
    {
        const QString type = structure.attribute("type");
        if (type == u"photos") {
            _photos = card.add<VGroup>(With::fullWidth, With::padding(10, 5))->add<RyDCImageCarousel>();
            bind(*_photos, DDamage(dataXML).images(), structure);
        } else if (type == u"sample") {
            addButton(card, structure, [this, url = structure.attribute("url")] { addSample(url); });
        } else if (type == u"send") {
            addButton(card, structure, [this, url = structure.child("url").text()] { send(url); });
        } else {
            FormController::addRow(card, structure);
        }
    }

    void destroy() override
    {
        _request.reset();
        _confirmation.hide();
        FormController::destroy();
    }

private:
    void addSample(const QString& url)
    {
        const Result<QString> path = storage::resolve(url);
        if (!path || !_photos)
            return;
        auto picture = std::make_shared<MediaPromiseImage>(QString());
        picture->setFile(*path);
        _photos->addPicture(std::move(picture));
    }

    void send(const QString& url)
    {
        constexpr int secondsToWait = 60;
        std::optional<HttpPostData> report = prepareReport();
        if (!report)
            return;
        _request = std::make_unique<ServerRequest>(url, dataController, uiController);
        _request->setPostData(std::move(report));
        _request->setTimeout(secondsToWait);
        _request->setCustomErrorText("ERROR_SENDING");
        // The error dialog's retry starts the request too.
        _request->addEventListener(Event::CHANGE, this, [this] {
            view()->setLoadingInfoText("SENDING");
            setLoading(true);
        });
        listenForOutcome(*_request, this, &DamageController::finishSending);
        _request->makeRequest();
    }

    /// None after a failure, which it shows.
    std::optional<HttpPostData> prepareReport()
    {
        if (const QStringList missing = fieldsNotInOrder(); !missing.isEmpty()) {
            // One line each, so that the error dialog translates each label on its own.
            uiController->showError("ERROR_REPORT_INCOMPLETE\n– " + missing.join("\n– "));
        } else if (process::save(*dataController, *uiController)) {
            const Result<HttpPostData> report = makeReport(DImageCarousel(DDamage(dataXML).images()));
            if (report)
                return *report;
            uiController->showError("ERROR_SENDING " + report.error());
        }
        return {};
    }

    /// Each photo that holds the report up is named, with what the user can do about it.
    QStringList whatIsAmiss(const RyDynamicComponent& field) const override
    {
        QStringList photos;
        if (&field == _photos) {
            for (const RyDCImage* page : _photos->pages()) {
                if (!page->valid()) {
                    const bool failed = page->currentState() == State::refresh;
                    photos << page->nameInMessages() + (failed ? ": PHOTO_FAILED" : ": PHOTO_NOT_READY");
                }
            }
        }
        return photos.isEmpty() ? FormController::whatIsAmiss(field) : photos;
    }

    void finishSending(const Status& outcome)
    {
        setLoading(false);
        if (!outcome)
            return;
        const QString receipt = rows::toText(std::exchange(_request, nullptr)->data()[u"receipt"]);
        if (receipt.isEmpty()) {
            // Whatever has answered, it has not taken the report.
            uiController->showError("ERROR_SENDING");
            return;
        }
        createNode("receipt").setText(receipt);
        _confirmation.show<RyPopUpOK>(*uiController)
            ->setStructureXML(
                XML("structure", {XML("label", "SENT_LABEL"), XML("message", "SENT_MESSAGE"), XML("okOnly", "true")}));
    }

    RyDCImageCarousel* _photos = nullptr;
    std::unique_ptr<ServerRequest> _request;
    PopUpOpener _confirmation;
};

} // namespace

void qelvoRegisterClasses(ClassRegistry& registry)
{
    RyModule::registerClasses<FormView, DamageController>(registry, "Damage");
}
