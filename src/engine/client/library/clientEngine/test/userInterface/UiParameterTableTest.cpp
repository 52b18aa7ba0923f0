/*
 * Tests for the tables of user-interface parameter labels and domains and for UiParameter, run
 * against data files that each test writes into the kit's file system before loading.
 * UiParameterTable holds one text-sorted, de-duplicated label list per type plus an event list,
 * while UiDomainTable holds named domains with their label prefixes and a fixed set of global
 * prefixes. Domain lookups on the parameter table filter those lists by prefix. The tables are
 * static, so every test writes both files first and then loads. Rerunning InitializeChain reloads
 * from whatever the files hold at that moment, and ExitChain empties both tables.
 */
#include "UiTestKit.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/Event.h"
#include "shared/resource/FileResource.h"
#include "shared/userInterface/UiParameter.h"

#include "testSupport/DataFileBuilderWriter.h"

using namespace UiTestKit;

namespace UiParameterTableTestNamespace
{
	// Lower case sorts after upper case by text; "zeta|b" is listed twice.
	ParameterLabels someLabels()
	{
		ParameterLabels labels;
		// "Alpha|a" and "alpha|a" are different labels because matching is case-sensitive, so both
		// survive de-duplication while the second "zeta|b" is dropped.
		labels.booleans = {"zeta|b", "inventory|open", "Alpha|a", "zeta|b", "alpha|a", "system|admin"};
		labels.floats = {"player|health", "player|armor"};
		labels.images = {"player|portrait"};
		// "inventory|slot_" ends in '_', which is one of the endings takesSuffix accepts.
		labels.integers = {"inventory|slot_", "inventory|count"};
		labels.intervals = {"store|saleEnds"};
		labels.strings = {"player|name", "config|string:"};
		labels.events = {"inventory|Equip", "inventory|Equip", "chat|Send", "prefs|"};
		return labels;
	}

	// Each entry is a domain name followed by its prefixes. The first "inventory" repeats
	// "inventory|", which is kept once, and the second "inventory" entry is loaded as its own
	// domain but never used for lookups. "bare" has no prefixes at all.
	std::vector<Texts> someDomains()
	{
		return {
			{"inventory", "inventory|", "player|", "inventory|"},
			{"chat", "chat|"},
			{"inventory", "zeta|"},
			{"bare"},
		};
	}

	class UiParameterTableTest : public UiTestKit::Fixture
	{
	};

	// Counts FileResource changed-event callbacks so tests can check how many reloads were
	// announced.
	class ChangeCounter
	{
	public:
		void onChanged()
		{
			++changes;
		}

		int changes = 0;
	};
}

using namespace UiParameterTableTestNamespace;

TEST_F(UiParameterTableTest, eachListHoldsEveryLabelOnceSortedByTextInEveryEncoding)
{
	struct Encoding
	{
		char const * name;
		std::string bytes;
	};
	// All three encodings are built from the same labels, so one set of expectations must hold for
	// each of them.
	Encoding const encodings[] = {{"XML", parameterTable(someLabels()).toXml()}, {"IFF", parameterTable(someLabels()).toIff()}, {"IFF2", parameterTable(someLabels()).toIff2()}};
	m_kit.writeFile(UiDomainTable::cms_fileName, domainTable(someDomains()).toXml());
	m_kit.writeFile(UiParameterTable::cms_fileName, encodings[0].bytes);
	// The first load uses the XML bytes. Each pass of the loop then overwrites the file and reruns
	// InitializeChain to reload from the new encoding.
	installAndLoad();
	for (Encoding const & encoding : encodings)
	{
		SCOPED_TRACE(encoding.name);
		m_kit.writeFile(UiParameterTable::cms_fileName, encoding.bytes);
		InitializeChain::run();
		CrcString const all(UiDomainTable::cms_allDomainName);
		// Byte order puts 'A' before 'a', so "Alpha|a" sorts first. The six booleans collapse to
		// five once "zeta|b" is de-duplicated.
		EXPECT_EQ(texts(UiParameterTable::getLabels(UiParameterTable::T_boolean, all)), (Texts{"Alpha|a", "alpha|a", "inventory|open", "system|admin", "zeta|b"}));
		EXPECT_EQ(texts(UiParameterTable::getLabels(UiParameterTable::T_float, all)), (Texts{"player|armor", "player|health"}));
		EXPECT_EQ(texts(UiParameterTable::getLabels(UiParameterTable::T_image, all)), (Texts{"player|portrait"}));
		EXPECT_EQ(texts(UiParameterTable::getLabels(UiParameterTable::T_integer, all)), (Texts{"inventory|count", "inventory|slot_"}));
		EXPECT_EQ(texts(UiParameterTable::getLabels(UiParameterTable::T_interval, all)), (Texts{"store|saleEnds"}));
		EXPECT_EQ(texts(UiParameterTable::getLabels(UiParameterTable::T_string, all)), (Texts{"config|string:", "player|name"}));
		// The labels struct has no field for text, so the T_text list is always empty.
		EXPECT_TRUE(UiParameterTable::getLabels(UiParameterTable::T_text, all).empty());
		EXPECT_EQ(texts(UiParameterTable::getEvents(all)), (Texts{"chat|Send", "inventory|Equip", "prefs|"}));
	}
	// Searching the text-sorted lists finds labels whose CRCs sort in another order.
	for (char const * label : {"Alpha|a", "alpha|a", "inventory|open", "system|admin", "zeta|b"})
		EXPECT_TRUE(UiParameterTable::hasLabel(UiParameterTable::T_boolean, CrcString("_all"), CrcString(label))) << label;
	// A label that exists only under another type is not found in the boolean list.
	EXPECT_FALSE(UiParameterTable::hasLabel(UiParameterTable::T_boolean, CrcString("_all"), CrcString("player|name")));
}

TEST_F(UiParameterTableTest, versionOneTakesIntegersFromInteAndHasNoIntervals)
{
	// With version "0001", integers come from the INTE chunk and the table has no interval chunk,
	// so the interval list stays empty.
	m_kit.writeFile(UiParameterTable::cms_fileName, parameterTable(someLabels(), "0001").toIff());
	m_kit.writeFile(UiDomainTable::cms_fileName, domainTable(someDomains()).toIff());
	installAndLoad();
	CrcString const all("_all");
	EXPECT_EQ(texts(UiParameterTable::getLabels(UiParameterTable::T_integer, all)), (Texts{"inventory|count", "inventory|slot_"}));
	EXPECT_TRUE(UiParameterTable::getLabels(UiParameterTable::T_interval, all).empty());
	EXPECT_EQ(texts(UiParameterTable::getEvents(all)), (Texts{"chat|Send", "inventory|Equip", "prefs|"}));

	// A "0002" table that calls its integer chunk "INTE" lacks "NTGR".
	DataFileBuilder mixed;
	// The chain ends the INTE chunk, then the "0002" form, then the "UIPT" form.
	mixed.form("UIPT").form("0002").chunk("BOOL").end().chunk("FLOA").end().chunk("IMAG").end().chunk("INTE").end().end().end();
	m_kit.writeFile(UiParameterTable::cms_fileName, mixed.toIff());
	EXPECT_THROW(InitializeChain::run(), FormatErrorException);
}

TEST_F(UiParameterTableTest, unknownVersionsAreFatalAndMissingChunksFormatErrors)
{
	writeTables(someLabels(), someDomains());
	installAndLoad();

	DataFileBuilder version3;
	version3.form("UIPT").form("0003").end().end();
	m_kit.writeFile(UiParameterTable::cms_fileName, version3.toXml());
	// The fatal message names the parameter table's file path along with the unrecognised version
	// tag.
	EXPECT_FATAL(UiParameterTable::load(), "[system/uiparameter_table.xml] unknown version tag 0003");

	DataFileBuilder noEvents;
	// This table has every chunk except the events chunk, so it is readable up to the point where
	// it fails.
	noEvents.form("UIPT").form("0002").chunk("BOOL").str("zeta|z").str("alpha|a").end().chunk("FLOA").end().chunk("IMAG").end().chunk("NTGR").end().chunk("NTVL").end().chunk("STRI").end().end().end();
	m_kit.writeFile(UiParameterTable::cms_fileName, parameterTable(someLabels()).toXml());
	UiParameterTable::load();
	m_kit.writeFile(UiParameterTable::cms_fileName, noEvents.toXml());
	ASSERT_FALSE(UiParameterTable::getLabels(UiParameterTable::T_boolean, CrcString("_all")).empty());
	EXPECT_THROW(UiParameterTable::load(), FormatErrorException);
	// Nothing half read stays behind: the lists are searched in text order.
	EXPECT_TRUE(UiParameterTable::getLabels(UiParameterTable::T_boolean, CrcString("_all")).empty());
	EXPECT_TRUE(UiParameterTable::getEvents(CrcString("_all")).empty());

	DataFileBuilder domainVersion1;
	domainVersion1.form("UIDT").form("0001").end().end();
	m_kit.writeFile(UiDomainTable::cms_fileName, domainVersion1.toXml());
	// Version "0001" of the domain table is rejected outright, even though the parameter table
	// accepts it.
	EXPECT_FATAL(UiDomainTable::load(), "[system/uidomain_table.xml] unknown version tag 0001");

	m_kit.removeFile(UiDomainTable::cms_fileName);
	// A missing domain file is fatal rather than yielding an empty table.
	EXPECT_FATAL(UiDomainTable::load(), "[system/uidomain_table.xml] not found");
}

TEST_F(UiParameterTableTest, domainsAllowTheirOwnAndTheGlobalPrefixes)
{
	writeTables(someLabels(), someDomains());
	installAndLoad();

	struct Case
	{
		char const * domain;
		char const * label;
		bool allowed;
	};
	// The cases show four rules. "_all" admits every label, even an empty one. An empty domain
	// name admits nothing, not even global prefixes. Any other name, including one absent from the
	// file, admits the global prefixes plus the prefixes of its first matching domain. Matching is
	// case-sensitive.
	Case const cases[] = {
		{"_all", "anything|at all", true},
		{"_all", "", true},
		{"", "system|admin", false},
		{"", "inventory|open", false},
		{"bare", "system|admin", true},
		{"bare", "config|bool:a:b", true},
		{"bare", "url|http", true},
		{"bare", "inventory|open", false},
		{"inventory", "inventory|open", true},
		{"inventory", "player|name", true},
		// The second domain of the name is never consulted.
		{"inventory", "zeta|b", false},
		{"chat", "chat|Send", true},
		{"chat", "inventory|open", false},
		{"unknown", "inventory|open", false},
		{"unknown", "prefs|sound", true},
		{"inventory", "Inventory|open", false},
	};
	for (Case const & test : cases)
		EXPECT_EQ(UiParameterTable::isDomainAllowed(CrcString(test.domain), CrcString(test.label)), test.allowed) << test.domain << " " << test.label;

	// Only booleans allowed in "inventory" remain: "inventory|open" through its own prefix and
	// "system|admin" through a global prefix. "Alpha|a", "alpha|a" and "zeta|b" are dropped.
	EXPECT_EQ(texts(UiParameterTable::getLabels(UiParameterTable::T_boolean, CrcString("inventory"))), (Texts{"inventory|open", "system|admin"}));
	// The Choices variants put an empty entry ahead of the filtered list, so an editor can offer
	// "no label".
	EXPECT_EQ(texts(UiParameterTable::getLabelChoices(UiParameterTable::T_boolean, CrcString("inventory"))), (Texts{"", "inventory|open", "system|admin"}));
	EXPECT_EQ(texts(UiParameterTable::getEvents(CrcString("chat"))), (Texts{"chat|Send", "prefs|"}));
	EXPECT_EQ(texts(UiParameterTable::getEventChoices(CrcString("chat"))), (Texts{"", "chat|Send", "prefs|"}));
	// A default CrcString behaves like the empty domain name and admits no labels.
	EXPECT_TRUE(UiParameterTable::getLabels(UiParameterTable::T_boolean, CrcString()).empty());
}

TEST_F(UiParameterTableTest, domainsKeepFileOrderAndEachPrefixOnce)
{
	writeTables(someLabels(), someDomains());
	installAndLoad();
	std::vector<UiDomainTable::Domain> const & domains = UiDomainTable::getDomains();
	// The duplicate "inventory" name is kept as a separate fourth-from-last entry in file order
	// rather than merged.
	ASSERT_EQ(domains.size(), 4u);
	EXPECT_EQ(domains[0].name.getStdString(), "inventory");
	EXPECT_EQ(domains[0].prefixes, (Texts{"inventory|", "player|"}));
	EXPECT_EQ(domains[2].prefixes, (Texts{"zeta|"}));
	EXPECT_TRUE(domains[3].prefixes.empty());
	// findDomain returns a reference to the first domain with that name.
	EXPECT_EQ(&UiDomainTable::findDomain(CrcString("inventory")), &domains[0]);
	// An unknown name yields a domain whose name is empty rather than failing.
	EXPECT_TRUE(UiDomainTable::findDomain(CrcString("nowhere")).name.isEmpty());
	// The global prefixes are fixed and sorted, and none of them comes from the domain file.
	EXPECT_EQ(UiDomainTable::getGlobalPrefixes(), (Texts{"accountFirstEvent|", "config|", "gameEvent|", "prefs|", "slashCommand|", "system|", "url|"}));

	UiDomainTable::checkDomain(CrcString("chat"), CrcString("ui/chat.uip"));
	EXPECT_TRUE(m_errors.warnings().empty());
	// A misspelled domain name produces only a warning, and that warning cites the referencing
	// page.
	UiDomainTable::checkDomain(CrcString("chta"), CrcString("ui/chat.uip"));
	EXPECT_TRUE(m_errors.hasWarningContaining("ui/chat.uip references unknown domain 'chta'"));
}

TEST_F(UiParameterTableTest, loadsAnnounceThemselvesAndRemovesEmptyTheTables)
{
	writeTables(someLabels(), someDomains());
	m_kit.installEngine();
	// Both tables are installed but not yet loaded, so the label lists start out empty.
	UiParameterTable::install();
	UiDomainTable::install();
	ChangeCounter parameterChanges;
	ChangeCounter domainChanges;
	FileResource::getChangedEvent().subscribe(UiParameterTable::getLocalEventContext(), &parameterChanges, &ChangeCounter::onChanged);
	FileResource::getChangedEvent().subscribe(*UiDomainTable::getLocalEventContext(), &domainChanges, &ChangeCounter::onChanged);
	EXPECT_TRUE(UiParameterTable::getLabels(UiParameterTable::T_boolean, CrcString("_all")).empty());

	InitializeChain::run();
	InitializeChain::run();
	// Each InitializeChain run announces one change per table, so two runs give two changes each.
	EXPECT_EQ(parameterChanges.changes, 2);
	EXPECT_EQ(domainChanges.changes, 2);
	EXPECT_EQ(UiParameterTable::getTypeNames().size(), 7u);

	// ExitChain clears the type names, label lists and domains, and it drops the domain table's
	// context.
	ExitChain::run();
	EXPECT_TRUE(UiParameterTable::getTypeNames().empty());
	EXPECT_TRUE(UiParameterTable::getLabels(UiParameterTable::T_boolean, CrcString("_all")).empty());
	EXPECT_TRUE(UiDomainTable::getDomains().empty());
	EXPECT_EQ(UiDomainTable::getLocalEventContext(), nullptr);
	// The user interface's own context outlives the ExitChain, subscribers and all.
	FileResource::getChangedEvent().fire(UiParameterTable::getLocalEventContext());
	EXPECT_EQ(parameterChanges.changes, 3);
	// The counter lives on the stack, so it must be unsubscribed from the surviving context before
	// the test returns.
	FileResource::getChangedEvent().unsubscribe(UiParameterTable::getLocalEventContext(), &parameterChanges, &ChangeCounter::onChanged);
}

TEST_F(UiParameterTableTest, typeNamesAndTheSuffixRule)
{
	writeTables(someLabels(), someDomains());
	installAndLoad();
	Texts const names = texts(UiParameterTable::getTypeNames());
	// Type names are listed in enum order, which lets each name's position serve as its type
	// index.
	EXPECT_EQ(names, (Texts{"T_boolean", "T_float", "T_image", "T_integer", "T_interval", "T_string", "T_text"}));
	for (uint32 index = 0; index < names.size(); ++index)
		EXPECT_EQ(UiParameterTable::getTypeIndex(CrcString(names[index])), index);
	// A wrong-case name or an empty name falls back to T_text instead of failing.
	EXPECT_EQ(UiParameterTable::getTypeIndex(CrcString("t_boolean")), static_cast<uint32>(UiParameterTable::T_text));
	EXPECT_EQ(UiParameterTable::getTypeIndex(CrcString("")), static_cast<uint32>(UiParameterTable::T_text));

	// A label takes a suffix when it ends in ':', '_' or '|'. It does not when it is empty or ends
	// in a letter, a digit or a space.
	for (char const * label : {"a|b:", "a|b_", "a|"})
		EXPECT_TRUE(UiParameterTable::takesSuffix(CrcString(label))) << label;
	for (char const * label : {"", "a|b", "a|b3", "a|b "})
		EXPECT_FALSE(UiParameterTable::takesSuffix(CrcString(label))) << label;
}

TEST_F(UiParameterTableTest, parametersReadTheirFormWriteItBackAndValidateAgainstTheDomain)
{
	writeTables(someLabels(), someDomains());
	installAndLoad();

	struct Case
	{
		char const * typeName;
		char const * label;
		uint32 type;
	};
	// Unknown type names, including ones in the wrong case, read as T_text while the label text is
	// kept unchanged.
	Case const cases[] = {
		{"T_integer", "inventory|count", UiParameterTable::T_integer},
		{"T_interval", "store|saleEnds", UiParameterTable::T_interval},
		{"T_text", "Hello", UiParameterTable::T_text},
		{"t_integer", "inventory|count", UiParameterTable::T_text},
		{"T_Float", "player|health", UiParameterTable::T_text},
	};
	for (Case const & test : cases)
	{
		SCOPED_TRACE(test.typeName);
		DataFileBuilder form;
		form.form("PARM").chunk("0000").str(test.typeName, "Type").str(test.label, "Label").end().end();
		std::string const bytes = form.toIff();
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/parameter.iff", bytes.data(), static_cast<int32>(bytes.size()));
		UiParameter const parameter(*reader);
		EXPECT_EQ(parameter.getType(), test.type);
		EXPECT_EQ(parameter.getLabel().getStdString(), test.label);

		DataFileBuilderWriter writer;
		parameter.save(writer);
		DataFileBuilder expected;
		// The save writes the canonical name of the resolved type, so "t_integer" is written back
		// as "T_text".
		expected.form("PARM").chunk("0000").str(UiParameterTable::getTypeName(test.type).getString(), "Type").str(test.label, "Label").end().end();
		EXPECT_EQ(writer.getTree().describe(), expected.describe());
	}

	DataFileBuilder version1;
	version1.form("PARM").chunk("0001").str("T_text").str("x").end().end();
	std::string const bytes = version1.toXml();
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("test/parameter.xml", bytes.data(), static_cast<int32>(bytes.size()));
	// The PARM reader accepts only chunk "0000".
	EXPECT_FATAL(UiParameter{*reader}, "unknown version tag 0001");

	CrcString const page("ui/inventory.uip");
	UiParameter(UiParameterTable::T_integer, CrcString("inventory|count")).validate(CrcString("inventory"), page, "root/count");
	// A non-empty T_text parameter is free text and is not checked against the domain.
	UiParameter(UiParameterTable::T_text, CrcString("Slots: ")).validate(CrcString("inventory"), page, "root/count");
	EXPECT_TRUE(m_errors.warnings().empty());
	// "chat" does not admit the "inventory|" prefix. The warning names the page and the widget
	// path.
	UiParameter(UiParameterTable::T_integer, CrcString("inventory|count")).validate(CrcString("chat"), page, "root/count");
	EXPECT_TRUE(m_errors.hasWarningContaining("UiParameter::validate(ui/inventory.uip): 'root/count' unknown T_integer parameter 'inventory|count'"));
	// The label exists in the table, but only as an integer, so asking for it as a float fails.
	UiParameter(UiParameterTable::T_float, CrcString("inventory|count")).validate(CrcString("inventory"), page, "root/count");
	EXPECT_TRUE(m_errors.hasWarningContaining("'root/count' unknown T_float parameter 'inventory|count'"));
	// A default-constructed parameter is T_text with an empty label, and that is the one case of
	// free text that warns.
	UiParameter().validate(CrcString("inventory"), page, "root/label");
	EXPECT_TRUE(m_errors.hasWarningContaining("UiParameter::validate(ui/inventory.uip): T_text parameter empty for 'root/label'"));
}

TEST_F(UiParameterTableTest, parametersEditAsATypeChoiceAndALabelChoiceOrText)
{
	writeTables(someLabels(), someDomains());
	installAndLoad();

	DataEncoder record;
	// Typed parameters are encoded as two selections: the type name and a label chosen from the
	// domain's list.
	UiParameter(UiParameterTable::T_float, CrcString("player|health")).encodeData(record, CrcString("inventory"));
	std::string selected;
	ASSERT_TRUE(record.getStringSelection("Type", selected));
	EXPECT_EQ(selected, "T_float");
	ASSERT_TRUE(record.getStringSelection("Label", selected));
	EXPECT_EQ(selected, "player|health");
	UiParameter decoded;
	decoded.decodeData(record);
	EXPECT_EQ(decoded.getType(), static_cast<uint32>(UiParameterTable::T_float));
	EXPECT_EQ(decoded.getLabel().getStdString(), "player|health");

	DataEncoder textRecord;
	// T_text is encoded with Label as a plain string rather than a selection.
	UiParameter(UiParameterTable::T_text, CrcString("Level ")).encodeData(textRecord, CrcString("inventory"));
	std::string text;
	ASSERT_TRUE(textRecord.getString("Label", text));
	EXPECT_EQ(text, "Level ");
	UiParameter decodedText(UiParameterTable::T_integer, CrcString("x|y"));
	// Decoding sets the type from the record, so the earlier T_integer is replaced with T_text.
	decodedText.decodeData(textRecord);
	EXPECT_EQ(decodedText.getType(), static_cast<uint32>(UiParameterTable::T_text));
	EXPECT_EQ(decodedText.getLabel().getStdString(), "Level ");
}
