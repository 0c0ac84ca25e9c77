#pragma once

#include <QMap>
#include <QString>

namespace ry::test {

using Texts = QMap<QString, QString>;

/// The bytes of a language pack with these texts by key.
QByteArray languagePack(const Texts& texts, const QString& bundle = "ryTranslation");

/// Switches to a language that has just these texts. Every test starts in the first locale again.
void useLanguage(const QString& locale, const Texts& texts);

} // namespace ry::test
