/*
 * Lets the user browse the storage directory, edit its text files, look at the data layer, go back
 * to a module or reset the installation. A file is picked in a list dialog, read into the text
 * area and written back by Save. Whatever fills the text area passes through one method that also
 * records the file it came from, and saving relies on that record. A read, save or clean-up that
 * fails is reported in the error dialog.
 */
#include "ryModules/ResourceManager/ResourceManagerUIController.h"

#include "ryCommonLibrary/tools/RyDateParser.h"
#include "ryCommonLibrary/tools/files/JSONManager.h"
#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryComponents/text/RyTextArea.h"
#include "ryModules/ResourceManager/FileCleaner.h"
#include "ryModules/ResourceManager/ResourceManagerView.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/files/Storage.h"
#include "ryPopUps/RyPopUpDataList.h"
#include "ryPopUps/RyPopUpOK.h"

#include <QDir>

namespace ry {

namespace {

// The child names of `listData` have to match the keys of the rows built below, down to the
// spelling of `lastModyfied`. A row also carries the key `file`, which has no column here and
// serves only to find the entry again once it is chosen.
constexpr auto fileListStructure = R"(
    <tireSearchPopUp>
        <label translation="true">SELECT_FILE</label>
        <list multipleSelection="false">
            <listData defaultSortProperty="folder" defaultSortDirection="ASC">
                <name percentWidth="20" maxLines="1">NAME</name>
                <folder percentWidth="10" maxLines="1">FOLDER</folder>
                <path percentWidth="50" maxLines="1">PATH</path>
                <lastModyfied percentWidth="20" maxLines="1" translation="true" dayVisible="true"
                              timeVisible="true">MODIFIED_DATE</lastModyfied>
            </listData>
        </list>
        <pager><itemsPerPage>10</itemsPerPage></pager>
    </tireSearchPopUp>)";

// The comparison is case-sensitive, so `a.xml` and `a.xml.tmp` match while `A.XML` does not.
bool isXmlName(const QString& name)
{
    return name.endsWith(".xml") || name.endsWith(".xml.tmp");
}

bool isTextName(const QString& name)
{
    return isXmlName(name) || name.endsWith(".json") || name.endsWith(".json.tmp") || name.endsWith(".txt");
}

RowObject rowOf(const QFileInfo& entry)
{
    // The path column shows the place without the name but with its closing slash: a URL ending in
    // `/a/b.xml` is cut to one ending in `/a/`.
    const QString url = storage::urlOf(entry.filePath());
    return {
        {"name", entry.fileName()},
        {"path", url.left(url.lastIndexOf(u'/') + 1)},
        {"folder", entry.isDir() ? "X" : " "},
        {"lastModyfied", RyDateParser::timestamp(entry.lastModified())},
        {"file", entry.filePath()},
    };
}

/// The sub-folders, and then whatever is named like a text file.
QJsonArray listingOf(const QString& folder)
{
    // Hidden entries are listed too, but not the parent folder, so the way back up is to press
    // Edit again, which starts at the storage directory.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QJsonArray rows;
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            rows.append(rowOf(entry));
    }
    for (const QFileInfo& entry : entries) {
        if (isTextName(entry.fileName()))
            rows.append(rowOf(entry));
    }
    return rows;
}

/// XML comes freshly indented or, when it is malformed, as it is, so that it can be repaired.
Result<QString> textOf(const QString& path)
{
    // A document that fails to parse or comes back empty falls through to the plain reading below
    // instead of ending in an error.
    if (isXmlName(path)) {
        if (const Result<XML> document = XMLManager::getXML(path); document && *document)
            return document->toXMLString();
    }
    const auto text = JSONManager::getJSONasString(path);
    if (!text)
        return text.failure();
    // Reading has three outcomes: a failure, no content, or the text. No content becomes a failure
    // here, so that callers have only one kind of error to handle.
    const std::optional<QString>& content = *text;
    if (!content)
        return Failure{path + " is gone."};
    return *content;
}

} // namespace

ResourceManagerUIController::ResourceManagerUIController(ResourceManagerView& view, IUIController& uiController,
                                                         IDataController& dataController)
    : _view(view)
    , _uiController(uiController)
    , _dataController(dataController)
{
    view.buttonEdit->addEventListener(MouseEvent::CLICK, this, [this] { showFiles(storage::directory()); });
    view.buttonSave->addEventListener(MouseEvent::CLICK, this, &ResourceManagerUIController::saveFile);
    view.buttonDataLayer->addEventListener(MouseEvent::CLICK, this, &ResourceManagerUIController::showDataLayer);
    view.buttonReturn->addEventListener(MouseEvent::CLICK, this, &ResourceManagerUIController::returnToModule);
    view.buttonReset->addEventListener(MouseEvent::CLICK, this, &ResourceManagerUIController::askToReset);
    // Until a file is opened, the text area is empty and read-only and Save is disabled.
    showText({}, {});
}

// Files

void ResourceManagerUIController::showFiles(const QString& folder)
{
    auto* list = _dialog.show<RyPopUpDataList>(_uiController,
                                               [this](RyPopUpDataList& answered) { openEntry(answered.selectedItem); });
    // The result is dereferenced unchecked because the text is the constant above. Whoever edits
    // that constant must keep it well-formed.
    list->setStructureXML(*XML::parse(fileListStructure));
    list->setData(listingOf(folder));
}

// Choosing a folder opens the list anew for that folder. The file system is asked again instead of
// trusting the row's `folder` mark, which is for display. An entry deleted in the meantime is no
// folder, so it goes to `openFile`, which reports it.
void ResourceManagerUIController::openEntry(const RowObject& row)
{
    const QString path = row["file"].toString();
    if (QFileInfo(path).isDir())
        showFiles(path);
    else
        openFile(path);
}

void ResourceManagerUIController::openFile(const QString& path)
{
    const Result<QString> text = textOf(path);
    // On failure the method leaves before `showText`, so the former text stays in place together
    // with the file it belongs to.
    if (!text) {
        trace(text.error());
        _uiController.showError("ERROR_READING_FILE " + storage::urlOf(path));
        return;
    }
    showText(*text, path);
    // A path must appear as it is, whereas the data layer's heading is a key to translate. Both
    // methods set the style, since either may follow the other.
    _view.fileNameLabel->setStyle(Style::translation, false);
    _view.fileNameLabel->setText(storage::urlOf(path));
}

// Reached through Save, which is enabled only while `_openedFile` names a file. An XML file that
// was parsed on opening is written back with its new indentation. After a failure the text stays
// in the area, so saving can be tried again.
void ResourceManagerUIController::saveFile()
{
    if (const Status saved = _dataController.saveFile(_openedFile, _view.inputArea->text()); !saved) {
        trace(saved.error());
        _uiController.showError("ERROR_SAVING_FILE " + storage::urlOf(_openedFile));
    }
}

void ResourceManagerUIController::showDataLayer()
{
    // The text is a copy taken at the click, and later changes to the data appear only after
    // another one. The empty path makes it read-only.
    showText(_dataController.dataLayer().toXMLString(), {});
    _view.fileNameLabel->setStyle(Style::translation, true);
    _view.fileNameLabel->setText("DATALAYER");
}

/// The text and its file change together, so that Save can never write the one over another file.
void ResourceManagerUIController::showText(const QString& text, const QString& path)
{
    _openedFile = path;
    _view.inputArea->setEditable(!path.isEmpty());
    _view.inputArea->setText(text);
    _view.buttonSave->setEnabled(!path.isEmpty());
}

// The ways out

void ResourceManagerUIController::returnToModule()
{
    // If the last view names no module, the click does nothing.
    if (const QString module = _uiController.lastViewXML().child("container0").text(); !module.isEmpty())
        _uiController.showView(module);
}

void ResourceManagerUIController::askToReset()
{
    _dialog.show<RyPopUpOK>(_uiController, [this](RyPopUpOK&) { reset(); })
        ->setStructureXML(
            XML("structure", {XML("label", "USERMESSAGE_RESET_LABEL"), XML("message", "USERMESSAGE_RESET_MESSAGE")}));
}

// Runs only once the question has been confirmed. Saving is stopped first, then the files are
// deleted, then the application exits. If stopping fails, this is traced and the deletion goes
// ahead.
void ResourceManagerUIController::reset()
{
    // Otherwise the save on leaving would bring the process file back.
    if (const Status stopped = _dataController.setDataSave({}); !stopped)
        trace(stopped.error());

    // What is left is of no use to a running application, but the user must know that it is still there.
    const auto exit = [] { Device::current().exit(); };
    // A complete clean-up exits at once; after a failed one, the exit waits until the user has
    // dismissed the error.
    if (const Status cleaned = FileCleaner::fullCelan(); cleaned)
        exit();
    else
        _uiController.showError("ERROR_DELETING_FILE " + cleaned.error())
            ->addEventListenerOnce(Event::CANCEL, this, exit);
}

} // namespace ry
