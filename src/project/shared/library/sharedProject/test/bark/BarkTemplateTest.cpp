// Bark templates read from ".brk" files written by hand in each version, saved in the newest
// and read back, described to the editor, validated, reloaded, and fetched through their list.
#include "../usable/InteractionTestKit.h"

#include "shared/bark/BarkTemplate.h"
#include "shared/bark/BarkTemplateList.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

#include <optional>

// This file is compiled together with others of its folder: its names stay apart.
namespace BarkTemplateTestScope
{

using namespace InteractionTestKit;

namespace BarkTemplateTestNamespace
{
	typedef std::vector<std::string> Texts;

	// A bark file: the "DATA" chunk's strings as the version lays them out, names, barks, and
	// the close actions' form "COAO" (none: no form; an empty list: no "ACTL" in it).
	struct BarkFile
	{
		std::string version;
		Texts data;
		Texts names;
		Texts barks;
		// Each entry is an event handed to action(), except "?", which writes an action of an
		// unregistered kind.
		std::optional<std::vector<char const *>> closeEvents;
	};

	// Writes a "BRKT" form: a version form holding "DATA", "NAME" and "BRKV" chunks, then the
	// optional "COAO" form. With no close events, "COAO" is left out entirely; with an empty list,
	// "COAO" is written without "ACTL". The final two end() calls close the version form and
	// "BRKT".
	DataFileBuilder barkTree(BarkFile const & file)
	{
		DataFileBuilder tree;
		tree.form("BRKT").form(file.version).chunk("DATA");
		for (std::string const & value : file.data)
			tree.str(value);
		tree.end().chunk("NAME");
		for (std::string const & name : file.names)
			tree.str(name);
		tree.end().chunk("BRKV");
		for (std::string const & bark : file.barks)
			tree.str(bark);
		tree.end();
		if (file.closeEvents)
		{
			tree.form("COAO");
			if (!file.closeEvents->empty())
			{
				tree.form("ACTL");
				for (char const * const event : *file.closeEvents)
				{
					// An action of a kind nobody registered.
					if (std::string(event) == "?")
						tree.form("ZZZZ").chunk("0000").i32(1).end().end();
					else
						action(tree, event);
				}
				tree.end();
			}
			tree.end();
		}
		tree.end().end();
		return tree;
	}

	// Joins with commas in brackets: {"a","b"} gives "[a,b]", and an empty list gives "[]".
	std::string join(Texts const & texts)
	{
		std::string result;
		for (std::string const & text : texts)
			result += (result.empty() ? "" : ",") + text;
		return "[" + result + "]";
	}

	std::string describe(BarkTemplate const & bark)
	{
		return "effect=" + bark.getClientEffect().getStdString() + " target=" + bark.getClientEffectTargetObjectTemplate().getStdString() + " page=" + bark.getUiPage().getStdString()
			+ " portrait=" + bark.getPortrait().getStdString() + " names=" + join(texts(bark.getNames())) + " barks=" + join(texts(bark.getBarks()))
			+ " close=" + join(actionEvents(bark.getCloseBarkObjectActions()));
	}

	// The four "0002" strings are, in order, the client effect, its target object template, the UI
	// page and the portrait.
	BarkFile const cs_newest{"0002", {"clienteffect/flash.cef", "object/stage.obt", "ui/hud/other.uip", "icon/b.icn"}, {"Cy", "Dee"}, {"Look!"}, std::vector<char const *>{"spark", "boom"}};

	class BarkTemplateTest : public InteractionTest
	{
	protected:
		void SetUp() override
		{
			InteractionTest::SetUp();
			BarkTemplateList::install();
		}

		// The list keeps templates by name, as the caching test shows, so a name fetched twice
		// returns the first template even after the file changes. Writing as XML when iff is false
		// checks that both encodings read alike.
		std::shared_ptr<BarkTemplate const> write(char const * const name, BarkFile const & file, bool const iff = true)
		{
			DataFileBuilder const tree = barkTree(file);
			m_kit.writeFile(name, iff ? tree.toIff() : tree.toXml());
			return BarkTemplateList::fetch(CrcString(name));
		}
	};
}

using namespace BarkTemplateTestNamespace;

TEST_F(BarkTemplateTest, eachVersionReadsItsFieldsAndOlderOnesKeepTheDefaultPage)
{
	struct Case
	{
		char const * what;
		BarkFile file;
		char const * expected;
	};
	// "0000" and "0001" carry only the portrait in "DATA", so their page is the default
	// "ui/hud/bark_popup.uip" and their effect and target stay empty. "0000" has no close form. In
	// "0001", a close form without "ACTL" gives no actions. An unregistered kind is dropped, but
	// an unknown event such as "nosuch" is kept.
	Case const cases[] = {
		{"0000: a portrait, names and barks; no close actions", {"0000", {"icon/hero.icn"}, {"Ann", "Bob"}, {"Hi", "Bye"}, std::nullopt},
			"effect= target= page=ui/hud/bark_popup.uip portrait=icon/hero.icn names=[Ann,Bob] barks=[Hi,Bye] close=[]"},
		{"0001: empty chunks and a close form without an action list", {"0001", {""}, {}, {}, std::vector<char const *>{}},
			"effect= target= page=ui/hud/bark_popup.uip portrait= names=[] barks=[] close=[]"},
		{"0001: close actions, an unregistered kind left out", {"0001", {"icon/a.icn"}, {"Ann"}, {"Hi"}, std::vector<char const *>{"boom", "?", "nosuch"}},
			"effect= target= page=ui/hud/bark_popup.uip portrait=icon/a.icn names=[Ann] barks=[Hi] close=[boom,nosuch]"},
		{"0002: the client effect, its target and the page", cs_newest,
			"effect=clienteffect/flash.cef target=object/stage.obt page=ui/hud/other.uip portrait=icon/b.icn names=[Cy,Dee] barks=[Look!] close=[spark,boom]"},
	};
	int index = 0;
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.what);
		for (bool const iff : {true, false})
		{
			// A fresh name for every case and encoding (case0 to case7), because reusing a name
			// would return the cached template.
			std::string const name = "bark/case" + std::to_string(index++) + ".brk";
			std::shared_ptr<BarkTemplate const> const bark = write(name.c_str(), row.file, iff);
			ASSERT_TRUE(bark);
			EXPECT_EQ(bark->getName().getStdString(), name);
			EXPECT_EQ(describe(*bark), row.expected);
		}
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(BarkTemplateTest, anUnknownVersionIsFatalAndAMissingCloseFormIsAFormatError)
{
	// "0003" is fatal. "0001" requires the close form, so leaving it out is a format error,
	// whereas "0000" reads without it.
	EXPECT_FATAL(write("bark/future.brk", {"0003", {""}, {}, {}, std::nullopt}), "[bark/future.brk] unknown version tag 0003, path=[");
	EXPECT_THROW(write("bark/short.brk", {"0001", {""}, {}, {}, std::nullopt}), FormatErrorException);
}

TEST_F(BarkTemplateTest, theNewestVersionIsSavedAsLaidOutByHandAndReadsBackEqual)
{
	// Read from an older version: the newest carries the default page.
	for (BarkFile const & file : {cs_newest, BarkFile{"0000", {"icon/hero.icn"}, {"Ann"}, {}, std::nullopt}})
	{
		SCOPED_TRACE(file.version);
		std::shared_ptr<BarkTemplate const> const bark = write("bark/original.brk", file);
		DataFileBuilderWriter writer;
		bark->save(writer);

		DataFileBuilder expected;
		// Saving always writes "0002" with labelled strings, always writes "COAO", and nests
		// "ACTL" inside it only when there are close actions.
		expected.form("BRKT").form("0002").chunk("DATA").str(bark->getClientEffect().getStdString(), "Client Effect")
			.str(bark->getClientEffectTargetObjectTemplate().getStdString(), "Client Effect Target Object Template").str(bark->getUiPage().getStdString(), "UI Page")
			.str(bark->getPortrait().getStdString(), "Portrait").end();
		expected.chunk("NAME");
		for (CrcString const & name : bark->getNames())
			expected.str(name.getStdString(), "Name");
		expected.end().chunk("BRKV");
		for (CrcString const & line : bark->getBarks())
			expected.str(line.getStdString(), "Bark");
		expected.end().form("COAO");
		if (!bark->getCloseBarkObjectActions().empty())
		{
			expected.form("ACTL");
			for (std::string const & event : actionEvents(bark->getCloseBarkObjectActions()))
				action(expected, event.c_str());
			expected.end();
		}
		expected.end().end().end();
		EXPECT_EQ(writer.getTree().toXml(), expected.toXml());

		// Reading the saved IFF back must describe the same as the template that was saved.
		m_kit.writeFile("bark/saved.brk", writer.getTree().toIff());
		std::shared_ptr<BarkTemplate const> const saved = BarkTemplateList::fetch(CrcString("bark/saved.brk"));
		EXPECT_EQ(describe(*saved), describe(*bark));
	}
}

TEST_F(BarkTemplateTest, validationWarnsAboutTheEffectThePageAndThePortraitByTheDefaultPage)
{
	// The target check finds this file, so "object/stage.obt" passes in the cases below; its
	// contents are never read as a template.
	m_kit.writeFile("object/stage.obt", "stage");
	struct Case
	{
		char const * name;
		BarkFile file;
		Texts expected;
	};
	// With the default page, an empty portrait warns "missing icon" and then warns for each empty
	// list (a, b), while a set portrait is checked as a file and the empty lists pass (c). With
	// another page, the empty portrait is not reported (f). An empty page warns "missing UI Page"
	// and drops the portrait check (g). An effect with an empty or missing target is reported with
	// the target's name (d, e). A target without an effect is reported too (f).
	Case const cases[] = {
		{"bark/a.brk", {"0000", {""}, {}, {}, std::nullopt},
			{"file(ui/hud/bark_popup.uip,bark/a.brk)", "bark/a.brk: missing icon", "bark/a.brk: missing name entry", "bark/a.brk: missing bark entry"}},
		{"bark/b.brk", {"0000", {""}, {"Ann"}, {"Hi"}, std::nullopt}, {"file(ui/hud/bark_popup.uip,bark/b.brk)", "bark/b.brk: missing icon"}},
		{"bark/c.brk", {"0000", {"icon/a.icn"}, {}, {}, std::nullopt}, {"file(ui/hud/bark_popup.uip,bark/c.brk)", "file(icon/a.icn,bark/c.brk)"}},
		{"bark/d.brk", {"0002", {"clienteffect/flash.cef", "", "ui/hud/bark_popup.uip", "icon/a.icn"}, {}, {}, std::vector<char const *>{}},
			{"file(clienteffect/flash.cef,bark/d.brk)", "bark/d.brk has invalid Client Effect Target Object Template: ", "file(ui/hud/bark_popup.uip,bark/d.brk)",
				"file(icon/a.icn,bark/d.brk)"}},
		{"bark/e.brk", {"0002", {"clienteffect/flash.cef", "object/missing.obt", "ui/hud/bark_popup.uip", "icon/a.icn"}, {}, {}, std::vector<char const *>{}},
			{"file(clienteffect/flash.cef,bark/e.brk)", "bark/e.brk has invalid Client Effect Target Object Template: object/missing.obt",
				"file(ui/hud/bark_popup.uip,bark/e.brk)", "file(icon/a.icn,bark/e.brk)"}},
		{"bark/f.brk", {"0002", {"", "object/stage.obt", "ui/other.uip", ""}, {}, {}, std::vector<char const *>{}},
			{"bark/f.brk has a Client Effect Target Object Template, but no Client Effect", "file(ui/other.uip,bark/f.brk)"}},
		{"bark/g.brk", {"0002", {"clienteffect/flash.cef", "object/stage.obt", "", ""}, {}, {}, std::vector<char const *>{}},
			{"file(clienteffect/flash.cef,bark/g.brk)", "bark/g.brk: missing UI Page"}},
	};
	for (Case const & row : cases)
	{
		SCOPED_TRACE(row.name);
		std::shared_ptr<BarkTemplate const> const bark = write(row.name, row.file);
		// Drops reports left by writing and fetching, so only validate's own reports are compared.
		takeReports();
		bark->validate();
		EXPECT_EQ(takeReports(), row.expected);
	}
}

TEST_F(BarkTemplateTest, theEditorSeesTheFileNamesTheListsAndTheCloseActionsAndDecodingReplacesOnlyWhatItHas)
{
	std::shared_ptr<BarkTemplate const> const bark = write("bark/edit.brk", cs_newest);
	DataEncoder encoder;
	bark->encodeData(encoder);
	std::string const text = DataEncoderText::describe(encoder);
	// Each entry is a file picker with its title and folder, and the three lists report their
	// lengths. They are searched for rather than compared whole, so other entries may sit between
	// them.
	for (char const * const line : {"Client Effect=file(Select Client Effect,clienteffect,0)=clienteffect/flash.cef\n",
			 "Client Effect Target Object Template=file(Select Object,object,0)=object/stage.obt\n", "UI Page=file(Select UI Page,ui,0)=ui/hud/other.uip\n",
			 "Portrait=file(Select Icon,icon,0)=icon/b.icn\n", "Names=list 2\n", "Barks=list 1\n", "Close Bark Object Action(s)=list 2\n"})
		EXPECT_NE(text.find(line), std::string::npos) << line << text;
	// The first entry is the client effect and the last is the close actions.
	EXPECT_EQ(encoder.getEntryName(0), "Client Effect");
	EXPECT_EQ(encoder.getEntryName(encoder.getNumberOfEntries() - 1), "Close Bark Object Action(s)");

	// Everything back into a template of another file.
	std::shared_ptr<BarkTemplate> const other = std::const_pointer_cast<BarkTemplate>(write("bark/other.brk", {"0000", {""}, {}, {}, std::nullopt}));
	// Decoding every entry into a "0000" template of another file makes it describe the same as
	// the newest template.
	other->decodeData(encoder);
	EXPECT_EQ(describe(*other), describe(*bark));

	// Only the page and the barks: the rest stays.
	DataEncoder partial;
	// An encoder holding only the page and the barks replaces those two fields and nothing else.
	partial.setFileName("UI Page", "Select UI Page", "ui", CrcString("ui/third.uip"), false);
	partial.setStringList("Barks", "Bark", std::vector<CrcString>{CrcString("One"), CrcString("Two")});
	other->decodeData(partial);
	EXPECT_EQ(describe(*other),
		"effect=clienteffect/flash.cef target=object/stage.obt page=ui/third.uip portrait=icon/b.icn names=[Cy,Dee] barks=[One,Two] close=[spark,boom]");
}

TEST_F(BarkTemplateTest, aReloadHoldsExactlyTheFilesEntriesAndABrokenOrMissingFileLeavesTheTemplateAsItWas)
{
	std::shared_ptr<BarkTemplate> const bark = std::const_pointer_cast<BarkTemplate>(write("bark/reload.brk", cs_newest));
	std::string const first = describe(*bark);
	bark->reload();
	EXPECT_EQ(describe(*bark), first);

	// A "0001" file carries only the portrait, names, barks and close actions, so those are all
	// that the reload replaces.
	m_kit.writeFile("bark/reload.brk", barkTree({"0001", {"icon/c.icn"}, {"Eve"}, {"Yo"}, std::vector<char const *>{"boom"}}).toIff());
	bark->reload();
	std::string const second = describe(*bark);
	// The newer file lacks the effect, its target and the page: they keep what they were.
	EXPECT_EQ(second, "effect=clienteffect/flash.cef target=object/stage.obt page=ui/hud/other.uip portrait=icon/c.icn names=[Eve] barks=[Yo] close=[boom]");

	// The names are read before the file turns out to lack its bark lines.
	DataFileBuilder broken;
	broken.form("BRKT").form("0001").chunk("DATA").str("icon/d.icn").end().chunk("NAME").str("Zed").end().end().end();
	m_kit.writeFile("bark/reload.brk", broken.toIff());
	// After the throw, the template still reads as the second file, not as a mix with "Zed".
	EXPECT_THROW(bark->reload(), FormatErrorException);
	EXPECT_EQ(describe(*bark), second);

	m_kit.removeFile("bark/reload.brk");
	// A removed file is fatal, naming the file, and the template stays as it was after the second
	// file.
	EXPECT_FATAL(bark->reload(), "bark/reload.brk");
	EXPECT_EQ(describe(*bark), second);
}

TEST_F(BarkTemplateTest, theListCachesFallsBackToTheDefaultAndIsFatalWhenNotInstalled)
{
	std::shared_ptr<BarkTemplate const> const bark = write("bark/cached.brk", cs_newest);
	// A second fetch of the same name returns the same instance.
	EXPECT_EQ(BarkTemplateList::fetch(CrcString("bark/cached.brk")), bark);

	// A missing file is fetched from the default file but keeps the requested name, and it warns
	// once with both names.
	std::shared_ptr<BarkTemplate const> const missing = BarkTemplateList::fetch(CrcString("bark/missing.brk"));
	ASSERT_TRUE(missing);
	EXPECT_EQ(missing->getName().getStdString(), "bark/missing.brk");
	EXPECT_EQ(missing->getFileName().getStdString(), "bark/default.brk");
	// The kit's default: the default page and nothing to say.
	EXPECT_EQ(describe(*missing), "effect= target= page=ui/hud/bark_popup.uip portrait= names=[] barks=[] close=[]");
	EXPECT_TRUE(m_errors.hasWarningContaining("specifies file resource bark/missing.brk which does not exist, fetching default file resource bark/default.brk"));

	ExitChain::run();
	// After the exit chain, even a name fetched before is fatal with "not installed".
	EXPECT_FATAL(BarkTemplateList::fetch(CrcString("bark/cached.brk")), "not installed");
}

// Uses no fixture because the default file must be removed before the engine is installed. The
// exit chain at the end undoes installEngine.
TEST(BarkTemplateListTest, withoutTheDefaultFileTheListCannotBeMade)
{
	ScopedThrowingErrorHandler const errors;
	TestDataKit kit;
	kit.removeFile(BarkTemplateList::cms_defaultFileName);
	kit.installEngine();
	EXPECT_FATAL(BarkTemplateList::install(), "BarkTemplateList: bark/default.brk must exist as a fallback resource, but could not be found");
	ExitChain::run();
}

// The bark seeds of the interaction forms' fuzz target.
TEST(BarkFuzzCorpus, writeBarkSeeds)
{
	// Besides one seed per version, an XML copy and an unknown version, the "0001" seed without a
	// close form feeds the fuzz target an input that throws a format error.
	writeFuzzSeeds(FF_bark, {
		{"bark-0000", barkTree({"0000", {"icon/hero.icn"}, {"Ann", "Bob"}, {"Hi"}, std::nullopt}).toIff()},
		{"bark-0001", barkTree({"0001", {""}, {}, {}, std::vector<char const *>{"boom", "?"}}).toIff()},
		{"bark-0002", barkTree(cs_newest).toIff()},
		{"bark-0002-xml", barkTree(cs_newest).toXml()},
		{"bark-unknown-version", barkTree({"0003", {""}, {}, {}, std::nullopt}).toIff()},
		{"bark-missing-close-form", barkTree({"0001", {""}, {}, {}, std::nullopt}).toIff()},
	});
}
}
