// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormFixture.h"

#include <string>
#include <unordered_map>

// The window's elements by name, each looked up once: a long random sequence asks for them at
// every step, and a search of the whole window each time would be most of its run time.
class WindowElements {
public:
    explicit WindowElements(const FormFixture& fixture)
        : f_(fixture)
    {
    }

    template <typename T = QWidget>
    T* get(const char* name) const
    {
        auto found = elements_.find(name);
        if (found == elements_.end())
            found = elements_.emplace(name, f_.get<QObject>(name)).first;
        T* element = qobject_cast<T*>(found->second);
        if (!element)
            qFatal("%s is not a %s", name, T::staticMetaObject.className());
        return element;
    }

private:
    const FormFixture& f_;
    mutable std::unordered_map<std::string, QObject*> elements_;
};
