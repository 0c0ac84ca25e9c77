#pragma once

#include <QByteArray>
#include <QString>

namespace ry {

/// One face of a font that a library carries.
struct FontFace {
    /// What is appended to a family's name to ask for the faces that text is measured with.
    static constexpr char measuringSuffix[] = "NoCFF";

    /// The name under which a family is measured. It finds the family itself when no theme brings faces for it.
    static QString measuringFamily(const QString& family);

    /// The content of a TrueType or OpenType file.
    QByteArray file;
    /// When not empty, the face also answers to its family's name followed by this.
    QString aliasSuffix;

    /// Makes the face available to all text under its family's name. Installing the same file again adds nothing.
    void install() const;
};

} // namespace ry
