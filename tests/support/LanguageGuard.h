#pragma once

#include "catalog/AppLanguage.h"

// Switches the interface language for one scope and restores the previous one.
class LanguageGuard {
public:
    explicit LanguageGuard(bool german) : m_before(AppLanguage::isGerman()) { AppLanguage::setGermanForTesting(german); }
    ~LanguageGuard() { AppLanguage::setGermanForTesting(m_before); }
    LanguageGuard(const LanguageGuard &) = delete;
    LanguageGuard &operator=(const LanguageGuard &) = delete;

private:
    bool m_before;
};
