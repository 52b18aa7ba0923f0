// The two statistic property templates: "STAT" in both versions, made into statistic
// properties, and "STDV", kept in files of its own, with what it derives.
#include "StatisticTestKit.h"

using namespace StatisticTestKit;

namespace StatisticTemplatesTestNamespace
{
	typedef StatisticTest StatisticTemplatesTest;

	// Looks a property template up by file name through the template list. The dynamic cast gives
	// null when the fetched template is of another kind, so ASSERT_TRUE on the result checks the
	// kind as well as the read.
	std::shared_ptr<StatisticPropertyTemplate const> fetchStatisticTemplate(char const * const name)
	{
		return std::dynamic_pointer_cast<StatisticPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
	}

	// Works as fetchStatisticTemplate does, for the derivation kind. It gives null when the fetch
	// yields any other kind.
	std::shared_ptr<StatisticDerivationPropertyTemplate const> fetchDerivation(char const * const name)
	{
		return std::dynamic_pointer_cast<StatisticDerivationPropertyTemplate const>(PropertyTemplateList::fetch(CrcString(name)));
	}
}

using namespace StatisticTemplatesTestNamespace;

TEST_F(StatisticTemplatesTest, bothVersionsOfTheStatisticTemplateReadInEveryEncodingAndMakeAProperty)
{
	// Numbers the files so that each encoding writes and reads names of its own. The first pass,
	// in Iff, owns the names ending in 1.
	int file = 0;
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		DataFileBuilder current;
		current.form("STAT").form("0001");
		addStatistics(current, {{"health", 120}, {"strength", 4}});
		current.end().end();
		std::string const currentName = "property/current" + std::to_string(++file) + ".prp";
		write(currentName, current, encoding);
		std::shared_ptr<StatisticPropertyTemplate const> const read = fetchStatisticTemplate(currentName.c_str());
		ASSERT_TRUE(read);
		// The values come back by statistic index, not in the order written. Strength lands at
		// index 0 and health at index 6, though health was written first, and every other index
		// stays 0.
		EXPECT_EQ(valuesOf(read->getBaseStatistics()), (std::vector<float>{4, 0, 0, 0, 0, 0, 120, 0, 0, 0, 0, 0}));
		// The text names only the nonzero statistics. It puts strength before health, in index
		// order rather than the written order.
		EXPECT_EQ(read->getBaseStatistics().getText(), "4 Str, 120 Health");

		DataFileBuilder old;
		// Version "0000" is an empty chunk, not a form. It reads as a template whose base
		// statistics are all zero.
		old.form("STAT").chunk("0000").end().end();
		// Reuses this pass's number, which was already raised when the current file was named.
		std::string const oldName = "property/old" + std::to_string(file) + ".prp";
		write(oldName, old, encoding);
		std::shared_ptr<StatisticPropertyTemplate const> const oldTemplate = fetchStatisticTemplate(oldName.c_str());
		ASSERT_TRUE(oldTemplate);
		EXPECT_TRUE(oldTemplate->getBaseStatistics().isZero());
	}

	// Fetches the first pass's Iff file again by name. The checks below hold its tag, its base tag
	// and the class name's tag all to "STAT".
	std::shared_ptr<StatisticPropertyTemplate const> const made = fetchStatisticTemplate("property/current1.prp");
	EXPECT_EQ(made->getTag(), makeTag("STAT"));
	EXPECT_EQ(made->getBasePropertyTag(), makeTag("STAT"));
	EXPECT_STREQ(made->getClassName(), "StatisticPropertyTemplate");
	EXPECT_EQ(PropertyTemplateList::getTagForClassName("StatisticPropertyTemplate"), makeTag("STAT"));
	std::shared_ptr<Object> const object = std::make_shared<Object>();
	// createProperty builds the property for the object without attaching it. Only the addProperty
	// call that follows lets StatisticProperty::find reach it.
	std::shared_ptr<Property> const property = made->createProperty(*object);
	object->addProperty(property);
	ASSERT_EQ(StatisticProperty::find(*object), property.get());
	EXPECT_EQ(property->getPropertyTemplate().get(), made.get());
	// The object's base query answers with the template's base, so maximum health reads the 120
	// written as "health".
	EXPECT_EQ(GetBaseStatisticDataQuery::ask(*object, StatisticData::ms_invalid).getStatistic(StatisticData::cms_maximumHealth), 120.0f);
	// Without a derivation or anything added, the totals are the base and the three attributes.
	EXPECT_EQ(valuesOf(GetTotalStatisticDataQuery::ask(*object)), valuesOf(made->getBaseStatistics()));
	EXPECT_EQ(GetTotalStatisticDataQuery::ask(*object).getText(), "4 Str, 120 Health");

	// A template read again from its file.
	DataFileBuilder changed;
	// Writes a new file, in Iff, under the name the made template was read from. It holds mana 7
	// alone.
	changed.form("STAT").form("0001");
	addStatistics(changed, {{"mana", 7}});
	changed.end().end();
	write("property/current1.prp", changed);
	// reload is not const, so the const template is cast to a modifiable one. The expected base
	// keeps strength 4 and health 120 and gains the reread mana 7 at index 8.
	std::const_pointer_cast<StatisticPropertyTemplate>(made)->reload();
	EXPECT_EQ(valuesOf(made->getBaseStatistics()), (std::vector<float>{4, 0, 0, 0, 0, 0, 120, 0, 7, 0, 0, 0}));

	DataFileBuilder unknown;
	// A chunk "0002" is not a version the reader takes. It fails fatally, with the tag in the
	// message.
	unknown.form("STAT").chunk("0002").end().end();
	write("property/unknown.prp", unknown);
	EXPECT_FATAL(fetchStatisticTemplate("property/unknown.prp"), "unknown version tag 0002");
	// create makes a template from no file, and its base statistics are all zero.
	EXPECT_TRUE(std::static_pointer_cast<StatisticPropertyTemplate>(StatisticPropertyTemplate::create())->getBaseStatistics().isZero());
}

TEST_F(StatisticTemplatesTest, theDerivationTemplateReadsThreeRecordsAndDerivesInSinglePrecision)
{
	int file = 0;
	for (Encoding const encoding : {Encoding::Iff, Encoding::Iff2, Encoding::Xml})
	{
		// Each encoding gets its own derivation file, under property/derivation with the .sdv
		// extension.
		std::string const name = "property/derivation/test" + std::to_string(++file) + ".sdv";
		// The three records go in the order per strength, per dexterity, per intelligence. Each is
		// a "STAT" form with its "0002" chunk.
		write(name, derivationFile({{"health", 10}}, {{"dodgeChance", 0.5f}, {"damage", 1}}, {{"mana", 3}, {"health", 1}}), encoding);
		std::shared_ptr<StatisticDerivationPropertyTemplate const> const derivation = fetchDerivation(name.c_str());
		ASSERT_TRUE(derivation);
		// Each record becomes a full statistic vector: health 10 at index 6 per strength;
		// dodgeChance 0.5 at index 3 and damage 1 at index 10 per dexterity; health 1 and mana 3
		// at index 8 per intelligence.
		EXPECT_EQ(valuesOf(derivation->getPerStrength()), (std::vector<float>{0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0}));
		EXPECT_EQ(valuesOf(derivation->getPerDexterity()), (std::vector<float>{0, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0, 1, 0}));
		EXPECT_EQ(valuesOf(derivation->getPerIntelligence()), (std::vector<float>{0, 0, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0}));

		// Health 10 per strength and 1 per intelligence, from strength 5 and intelligence 2.
		StatisticData const derived = derivation->deriveStatistics(5.0f, 4.0f, 2.0f);
		// Each index sums strength times per-strength, dexterity times per-dexterity and
		// intelligence times per-intelligence. Dodge is 4 × 0.5 = 2, health 5 × 10 + 2 × 1 = 52,
		// mana 2 × 3 = 6 and damage 4 × 1 = 4.
		EXPECT_EQ(valuesOf(derived), (std::vector<float>{0, 0, 0, 2, 0, 0, 52, 0, 6, 0, 4, 0}));
		// The derived data gives empty text even though its health is 52.
		EXPECT_EQ(derived.getText(), "");
		// Zero attributes derive all zeros, whatever the records hold.
		EXPECT_TRUE(derivation->deriveStatistics(0.0f, 0.0f, 0.0f).isZero());
	}

	// Summed from 0 in single precision, strength first.
	write("property/derivation/small.sdv", derivationFile({{"armor", 1e8f}}, {{"armor", 1}}, {{"armor", -1e8f}}));
	std::shared_ptr<StatisticDerivationPropertyTemplate const> const small = fetchDerivation("property/derivation/small.sdv");
	// The expected sum is worked in float, in the order the template must keep. In single
	// precision 1e8 + 1 rounds back to 1e8, so subtracting 1e8 leaves 0 rather than 1. Equality
	// holds only if the derivation adds strength, then dexterity, then intelligence, starting from
	// 0.
	float sum = 0.0f;
	sum += 1e8f * 1.0f;
	sum += 1.0f * 1.0f;
	sum += -1e8f * 1.0f;
	EXPECT_EQ(small->deriveStatistics(1.0f, 1.0f, 1.0f).getStatistic(StatisticData::cms_armor), sum);

	// It makes no property; the kit's default file holds three zero records.
	std::shared_ptr<Object> const object = std::make_shared<Object>();
	// A derivation template makes no property: createProperty returns null.
	EXPECT_FALSE(small->createProperty(*object));
	// The kit's own default derivation is fetched by the name the template declares.
	std::shared_ptr<StatisticDerivationPropertyTemplate const> const kitDefault = fetchDerivation(StatisticDerivationPropertyTemplate::cms_defaultFileName);
	ASSERT_TRUE(kitDefault);
	EXPECT_TRUE(kitDefault->deriveStatistics(7.0f, 8.0f, 9.0f).isZero());
	// The list holds "STDV" as an external kind, with the template's default file name and exactly
	// one class-name entry.
	EXPECT_EQ(PropertyTemplateList::getExternalDefaultFileName(makeTag("STDV")), CrcString(StatisticDerivationPropertyTemplate::cms_defaultFileName));
	EXPECT_EQ(PropertyTemplateList::getExternalClassNames().count(makeTag("STDV")), 1u);

	DataFileBuilder unknown;
	// The derivation reader takes form "0000". A form "0001" fails fatally.
	unknown.form("STDV").form("0001").end().end();
	write("property/derivation/unknown.sdv", unknown);
	EXPECT_FATAL(fetchDerivation("property/derivation/unknown.sdv"), "unknown version tag 0001");
}

TEST_F(StatisticTemplatesTest, bindingTheDerivationWithoutItsDefaultFileIsFatal)
{
	// Removes the engine so that it can be installed again over a kit that lacks the derivation's
	// default file.
	SetupSharedEngine::remove();
	// removeFile reports whether the file was there, so the assertion proves the kit held it
	// before.
	ASSERT_TRUE(m_kit.removeFile(SharedGameKitFiles::cms_statisticDerivationName));
	m_kit.installEngine();
	// Installing the derivation checks that its default file exists. Without it the install fails
	// fatally, naming the path.
	EXPECT_FATAL(StatisticDerivationPropertyTemplate::install(), "default filename property/derivation/default.sdv does not exist");
}

TEST_F(StatisticTemplatesTest, anObjectTemplateWithBothTemplatesMakesOneStatisticPropertyThatDerives)
{
	// This derivation gives 10 health per point of strength and nothing for dexterity or
	// intelligence.
	write("property/derivation/hero.sdv", derivationFile({{"health", 10}}, {}, {}));
	// The object template embeds the base "STAT" template and names the derivation file in a
	// "NAME" form.
	std::shared_ptr<ObjectTemplate const> const hero = writeCharacterTemplate({{"strength", 5}, {"health", 100}}, "property/derivation/hero.sdv");
	std::shared_ptr<Object> const object = hero->createObject();
	ASSERT_NE(StatisticProperty::find(*object), nullptr);
	// Both templates together still make a single property.
	EXPECT_EQ(object->getNumberOfProperties(), 1);
	// Health 100, and 10 for each of the 5 points of strength.
	EXPECT_EQ(GetTotalStatisticDataQuery::ask(*object).getStatistic(StatisticData::cms_maximumHealth), 150.0f);

	// Without the derivation nothing is derived.
	std::shared_ptr<Object> const plain = writeCharacterTemplate({{"strength", 5}, {"health", 100}})->createObject();
	EXPECT_EQ(GetTotalStatisticDataQuery::ask(*plain).getStatistic(StatisticData::cms_maximumHealth), 100.0f);
	// Neither character raised a warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}
