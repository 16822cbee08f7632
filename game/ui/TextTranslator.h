#pragma once
// Shows a text in the player's language: the language table's record for `key`, with the placeholders
// of its parameters ("_gold" for the parameter gold) replaced by their current values, upper-cased when
// asked (Unicode-aware, so Vietnamese keeps its marks). It follows every change of the language setting
// while its node lives. A key that is empty or not in the table leaves the authored text as it is.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace eng {
class Node;
}

namespace orbitwing {

class LanguageCfR;

class TextTranslator : public eng::Behaviour {
public:
    std::string key;                     // language key, set in the template
    bool toUppercase = false;            // the whole result in capitals
    std::vector<std::string> paramkey;   // parameter names in index order; "_" + name after Init
    std::vector<std::string> paramValue; // current values, empty until set
    eng::Ref<eng::Text> txt;             // the text beside it, bound by Init
    const LanguageCfR* cfR = nullptr;    // the record of key, found by Init

    eng::Text* Text() const { return txt.get(); }  // the text element, none before Init

    // Once: finds the record, binds the text, listens to "setting/lang" and translates.
    void Init();
    // Sets parameter `index` and translates again; an index past the names is logged and ignored.
    void SetParam(int index, const std::string& value);
    // The same with a whole number, written as plain digits.
    void SetParam(int index, int64_t value);
    // Applies the current language and parameters.
    void Translate();

    // Runs Init on every translator on and below node, inactive ones included.
    static void InitAllBelow(eng::Node& node);
    // The record's text in the current language with every placeholder of `placeholder` replaced by value.
    static std::string TranslateRecord(const LanguageCfR& record, const std::vector<std::string>& placeholders,
                                       const std::vector<std::string>& values, bool toUppercase);
    // The language setting the texts follow (English without player data).
    static int CurrentLanguage();

    void Reflect(eng::Reflector& r) override;  // key, toUppercase, paramkey
};

}  // namespace orbitwing
