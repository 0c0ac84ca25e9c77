#pragma once

#include <QStringList>

#include <map>

namespace ry::gallery {

class Page;

/// A page of the gallery. Define one at namespace scope in a file of its own:
///
///     const Section buttons(10, "Buttons", [](Page& page) { page.card("States", "...").sample<RyButton>("up"); });
struct Section {
    using Build = void (*)(Page&);

    /// The menu lists the sections by ascending position.
    Section(int position, QString title, Build build)
        : title(std::move(title))
        , build(build)
    {
        all().emplace(position, this);
    }

    static std::multimap<int, const Section*>& all()
    {
        static std::multimap<int, const Section*> sections;
        return sections;
    }

    static QStringList titles()
    {
        QStringList titles;
        for (const auto& [position, section] : all())
            titles.append(section->title);
        return titles;
    }

    QString title;
    Build build;
};

} // namespace ry::gallery
