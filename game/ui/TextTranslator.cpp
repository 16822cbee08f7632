/*
 * Fills a text with the translation of its key and refills it when the language setting changes.
 * Init must come first: it finds the record and the text, prepares the parameter slots and
 * subscribes to the setting. SetParam then stores a value and redraws. Translate hands the record,
 * placeholders and values to TranslateRecord, which builds the string without touching the
 * component.
 */
#include "game/ui/TextTranslator.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/object/Node.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/reflect/Reflector.h"
#include "game/config/ConfigManager.h"
#include "game/config/LanguageUltis.h"
#include "game/data/DataAPIController.h"
#include "game/data/DataTrigger.h"
#include "game/ui/UiText.h"

namespace orbitwing {

ENG_COMPONENT(TextTranslator);

void TextTranslator::Reflect(eng::Reflector& r) {
    r("key", key);
    r("toUppercase", toUppercase);
    r("paramkey", paramkey);
}

void TextTranslator::InitAllBelow(eng::Node& node) {
    std::vector<TextTranslator*> all;
    node.GetComponentsInChildren(all, true);
    for (TextTranslator* t : all) t->Init();
}

int TextTranslator::CurrentLanguage() {
    DataAPIController* api = DataAPIController::instanceOrNull();
    // English is used while there is no data controller or it has no model yet.
    if (!api || !api->dataModel()) return static_cast<int>(SupportLang::EN);
    return static_cast<int>(api->GetLang());
}

void TextTranslator::Init() {
    // A bound txt marks a finished Init, so a repeat call neither converts paramkey again nor
    // subscribes twice. The failures below return with txt unset, so a later call tries again.
    if (txt || eng::text::Trim(key).empty()) return;
    const LanguageCfR* record = ConfigManager::ins().language.Get(eng::text::Trim(key));
    if (!record) {
        eng::Log::Warning("TextTranslator on " + node().name() + ": no text has the key " + key);
        return;
    }
    txt = node().GetComponent<eng::Text>();
    if (!txt) {
        eng::Log::Warning("TextTranslator on " + node().name() + " has no text beside it");
        return;
    }
    cfR = record;
    if (!paramkey.empty()) {
        // One empty value per placeholder: until SetParam fills it, the placeholder is replaced
        // with nothing.
        paramValue.assign(paramkey.size(), std::string());
        for (std::string& name : paramkey) name = LanguageUltis::ToLangKey(name);
    }
    DataTrigger::RegisterValueChange("setting/lang", *this, [this](const DataValue&) { Translate(); });
    Translate();
}

void TextTranslator::SetParam(int index, const std::string& value) {
    if (index < 0 || static_cast<size_t>(index) >= paramValue.size()) {
        eng::Log::Warning("TextTranslator " + key + ": no parameter " + UiText::Int(index));
        return;
    }
    paramValue[static_cast<size_t>(index)] = value;
    Translate();
}

void TextTranslator::SetParam(int index, int64_t value) { SetParam(index, UiText::Int(value)); }

std::string TextTranslator::TranslateRecord(const LanguageCfR& record, const std::vector<std::string>& placeholders,
                                            const std::vector<std::string>& values, bool toUppercase) {
    std::string s = record.GetTranslate(CurrentLanguage());
    // Placeholders are replaced in order, so a value that contains a later placeholder has that
    // part replaced too.
    for (size_t i = 0; i < placeholders.size() && i < values.size(); ++i) s = eng::text::ReplaceAll(s, placeholders[i], values[i]);
    // Uppercasing comes after the replacement: done earlier, it could alter the placeholders so
    // that they no longer match. The inserted values are uppercased as well.
    return toUppercase ? eng::text::ToUpperUtf8(s) : s;
}

void TextTranslator::Translate() {
    eng::Text* t = txt.get();
    if (!t || !cfR) return;
    t->text = TranslateRecord(*cfR, paramkey, paramValue, toUppercase);
}

}  // namespace orbitwing
