// Translated texts: placeholders filled by their parameters, upper case that keeps Vietnamese marks,
// and a language change that re-translates every initialised text with its parameters kept.
#include <gtest/gtest.h>

#include "engine/object/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/data/DataTrigger.h"
#include "game/ui/TextTranslator.h"
#include "tests/game/data/DataTestWorld.h"

namespace orbitwing {
namespace {

// Puts a language table of two rows in place, so the expected texts depend on this test alone. The
// parameter gold matches the placeholder _gold, which stands twice in each language.
class TranslatorWorld : public test::DataTestWorld {
public:
    TranslatorWorld() {
        EXPECT_TRUE(ConfigManager::ins().language.CreateBinaryFile(
            "id,key,strParams,en,vi\n"
            "1,txtGoldTwice,gold,_gold gold now and _gold later,nhận _gold vàng và _gold nữa đường\n"
            "2,txtPlain,,Plain text,Chữ thường\n"));
    }
    // Returns a translator that is set up but not initialised; the key, parameters and upper-case
    // flag must be in place before Init. The text starts as "authored" so that a test can tell
    // whether Init replaced it.
    TextTranslator& Make(const std::string& key, std::vector<std::string> params = {}, bool upper = false) {
        eng::Node& n = eng::Node::Create("Label");
        n.AddComponent<eng::UiRect>();
        n.AddComponent<eng::Text>().text = "authored";
        auto& t = n.AddComponent<TextTranslator>();
        t.key = key;
        t.paramkey = std::move(params);
        t.toUppercase = upper;
        return t;
    }
};

TEST(TextTranslator, FillsEveryPlaceholderOfAParameter) {
    TranslatorWorld w;
    TextTranslator& t = w.Make("txtGoldTwice", {"gold"});
    t.Init();
    // The index is the position in paramkey, so 0 fills _gold, at both of its places.
    t.SetParam(0, int64_t{120});
    EXPECT_EQ(t.Text()->text, "120 gold now and 120 later");
    t.SetParam(3, "ignored");  // no such parameter: logged, nothing changes
    EXPECT_EQ(t.Text()->text, "120 gold now and 120 later");
}

TEST(TextTranslator, UpperCaseCoversTheWholeResultInVietnameseToo) {
    TranslatorWorld w;
    w.api().SetLang(SupportLang::VI);
    TextTranslator& t = w.Make("txtGoldTwice", {"gold"}, true);
    t.Init();
    t.SetParam(0, "1k");
    // The parameter "1k" comes out as "1K", so upper case is applied after the placeholders are
    // filled. Letters such as đ take several bytes in UTF-8, which a byte-by-byte conversion would
    // miss.
    EXPECT_EQ(t.Text()->text, "NHẬN 1K VÀNG VÀ 1K NỮA ĐƯỜNG");
}

TEST(TextTranslator, ALanguageChangeRetranslatesEveryTextAndKeepsItsParameters) {
    TranslatorWorld w;
    TextTranslator& gold = w.Make("txtGoldTwice", {"gold"});
    TextTranslator& plain = w.Make("txtPlain");
    gold.Init();
    plain.Init();
    gold.SetParam(0, int64_t{120});
    // No Init or SetParam follows: the change alone has to rewrite both texts, with 120 still in
    // place.
    w.api().SetLang(SupportLang::VI);
    EXPECT_EQ(gold.Text()->text, "nhận 120 vàng và 120 nữa đường");
    EXPECT_EQ(plain.Text()->text, "Chữ thường");
    w.api().SetLang(SupportLang::EN);
    EXPECT_EQ(gold.Text()->text, "120 gold now and 120 later");
}

TEST(TextTranslator, AnEmptyOrUnknownKeyLeavesTheAuthoredTextAndDoesNotListen) {
    TranslatorWorld w;
    const size_t before = DataTrigger::ListenerCount("setting/lang");
    // A key of blanks counts as empty.
    TextTranslator& empty = w.Make("  ");
    TextTranslator& unknown = w.Make("txtNoSuchKey");
    empty.Init();
    unknown.Init();
    EXPECT_EQ(empty.node().GetComponent<eng::Text>()->text, "authored");
    EXPECT_EQ(unknown.node().GetComponent<eng::Text>()->text, "authored");
    // Compared with the count from before, since other listeners may exist.
    EXPECT_EQ(DataTrigger::ListenerCount("setting/lang"), before);
}

TEST(TextTranslator, InitialisesOnceAndStopsListeningWhenItsObjectGoes) {
    TranslatorWorld w;
    const size_t before = DataTrigger::ListenerCount("setting/lang");
    TextTranslator& t = w.Make("txtPlain");
    t.Init();
    // A second Init must not add a second listener.
    t.Init();
    EXPECT_EQ(DataTrigger::ListenerCount("setting/lang"), before + 1);
    eng::Destroy(t.node());
    // The destroyed translator stops listening by the end of this frame, so the language change
    // has to come after it.
    w.host().Frame();
    w.api().SetLang(SupportLang::VI);  // must not reach the destroyed translator
    EXPECT_EQ(DataTrigger::ListenerCount("setting/lang"), before);
}

}  // namespace
}  // namespace orbitwing
