// The four kinds of activation strategy template: their newest forms written and read back in
// IFF and XML against bytes laid out by hand, the older forms, the editor's form through the
// template factory, and the warnings of their validation.
#include "shared/ability/AbilityActivationStrategyTemplate.h"
#include "AbilityTemplateTestKit.h"
#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/activation/ChargeAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/UseAbilityActivationStrategyTemplate.h"
#include "shared/ability/activation/WaitAbilityActivationStrategyTemplate.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/object/ObjectTemplateList.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilder.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzSeeds.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace ActivationStrategyTemplatesTestNamespace
{
	// The label under which the factory encodes the strategy in the editor form; it opens each
	// kind's expected editor text.
	char const * const cs_label = "Activation Strategy";

	// One kind: a template with values unlike the defaults, its newest form laid out by hand
	// from the format, and the factory's editor form of it.
	struct StrategyKind
	{
		std::string name;
		Tag tag;
		std::shared_ptr<AbilityActivationStrategyTemplate const> strategyTemplate;
		// Compared both as IFF bytes and as XML, so the field names given to each value matter as
		// well as the values.
		DataFileBuilder form;
		// Expected DataEncoderText of encodeData under cs_label: a sub-encoder line, the selection
		// line, then the kind's fields indented by two spaces.
		std::string editor;
	};

	// The choices are the four names in sorted order; each kind's editor text appends the selected
	// name right after the final '='.
	std::string const cs_choices = "  Activation Strategy=selection[Charge,Projectile,Use,Wait]=";

	// Builds fresh kinds on each call in the order Charge, Projectile, Use, Wait. The projectile
	// kind fetches object/bolt.obt, so the fixture's file must already exist.
	std::vector<StrategyKind> makeStrategyKinds()
	{
		std::vector<StrategyKind> kinds;

		std::shared_ptr<ChargeAbilityActivationStrategyTemplate> const charge = std::make_shared<ChargeAbilityActivationStrategyTemplate>();
		charge->setSpeed(12.0f);
		charge->setDistanceFromTarget(1.5f);
		DataFileBuilder chargeForm;
		// Charge version 0001 holds the speed, then the distance from the target.
		chargeForm.form("CHRG").chunk("0001").f32(12.0f, "Speed").f32(1.5f, "Distance From Target").end().end();
		kinds.push_back({"Charge", makeTag("CHRG"), charge, chargeForm,
			"Activation Strategy=sub-encoder\n" + cs_choices + "Charge\n  Speed=float 12\n  Distance From Target=float 1.5\n"});

		// Arguments: stationary true, the fetched object template, hardpoints with an empty name
		// between "left" and "right", and speed 20. The wait time is set separately.
		std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> const projectile = std::make_shared<ProjectileAbilityActivationStrategyTemplate>(
			true, ObjectTemplateList::fetch(CrcString("object/bolt.obt")), std::vector<CrcString>{CrcString("left"), CrcString(), CrcString("right")}, 20.0f);
		projectile->setWaitTime(0.25f);
		DataFileBuilder projectileForm;
		// Field order: wait time, speed, the stationary flag as one byte, the object template
		// name, then one string per hardpoint with no count in front. The empty middle hardpoint
		// is not written, so only "left" and "right" appear.
		projectileForm.form("PROJ").chunk("0001").f32(0.25f, "Wait Time").f32(20.0f, "Speed").i8(1, "Is Stationary").str("object/bolt.obt", "ObjectTemplate")
			.str("left", "Hardpoint").str("right", "Hardpoint").end().end();
		kinds.push_back({"Projectile", makeTag("PROJ"), projectile, projectileForm,
			"Activation Strategy=sub-encoder\n" + cs_choices + "Projectile\n  Wait Time=float 0.25\n  Speed=float 20\n  Is Stationary=boolean true\n"
			"  ObjectTemplate=file(Select ObjectTemplate,object,0)=object/bolt.obt\n"
			"  Hardpoints=list 2\n    template:\n      Hardpoint=string \n    element:\n      Hardpoint=string left\n    element:\n      Hardpoint=string right\n"});

		DataFileBuilder useForm;
		// Use version 0000 is an empty chunk.
		useForm.form("_USE").chunk("0000").end().end();
		kinds.push_back({"Use", makeTag("_USE"), std::make_shared<UseAbilityActivationStrategyTemplate>(), useForm,
			"Activation Strategy=sub-encoder\n" + cs_choices + "Use\n"});

		DataFileBuilder waitForm;
		waitForm.form("WAIT").chunk("0000").f32(3.5f, "Wait Time").end().end();
		kinds.push_back({"Wait", makeTag("WAIT"), std::make_shared<WaitAbilityActivationStrategyTemplate>(3.5f), waitForm,
			"Activation Strategy=sub-encoder\n" + cs_choices + "Wait\n  Wait Time=float 3.5\n"});
		return kinds;
	}

	// Writes through the builder writer and renders IFF, so a read-back template is checked by its
	// bytes against the hand-laid form rather than through getters.
	std::string writeIff(AbilityActivationStrategyTemplate const & strategyTemplate)
	{
		DataFileBuilderWriter writer;
		strategyTemplate.write(writer);
		return writer.getTree().toIff();
	}

	// Same as the framework test's reader: a fixed file name that appears in the fatal messages.
	std::shared_ptr<AbilityActivationStrategyTemplate const> read(std::string const & bytes)
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("ability/test.abt", bytes.data(), static_cast<int32>(bytes.size()));
		return AbilityActivationStrategyTemplateFactory::createFromFile(*reader);
	}

	// The ability file stores interrupts by name, so each is converted with the get...Name
	// functions. Each recharge duration becomes a timer named "<unique>", and the Wait rows below
	// expect the longest of these to be reported as the longest recharge time.
	std::shared_ptr<AbilityTemplate const> makeOwner(std::vector<AbilityTemplate::Interrupt> const & interrupts, std::vector<float> const & rechargeDurations)
	{
		AbilityTemplateFile file;
		for (AbilityTemplate::Interrupt const & interrupt : interrupts)
			file.interrupts.push_back({getAbilityInterruptTypeName(interrupt.type), getAbilityInterruptStageName(interrupt.stage), interrupt.chance});
		for (float const duration : rechargeDurations)
			file.timers.push_back({"<unique>", duration});
		return AbilityTemplateTestKit::makeTemplate("ability/owner.abt", file);
	}

	// The engine over a kit with one object template, and the four kinds registered in an
	// order other than their names'.
	class ActivationStrategyTemplatesTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			// Written before the engine is installed and before any kind is made, since
			// makeStrategyKinds and the validation test fetch it; it is an empty OBJT form at
			// version 0003.
			m_kit.writeFile("object/bolt.obt", DataFileBuilder().form("OBJT").form("0003").end().end().toIff());
			m_kit.installEngine();
			AbilityActivationStrategyTemplateFactory::install();
			// Installed in an order other than the names' so the sorted editor choices can't come
			// from the order of registration.
			WaitAbilityActivationStrategyTemplate::install();
			ChargeAbilityActivationStrategyTemplate::install();
			UseAbilityActivationStrategyTemplate::install();
			ProjectileAbilityActivationStrategyTemplate::install();
		}

		void TearDown() override
		{
			// Takes down the factory and the kinds so that the next test starts with nothing
			// installed.
			ExitChain::run();
		}

		// Declared before m_kit and so destroyed after it, as members are destroyed in reverse
		// order; the handler is still in place while the kit is torn down.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};
}

using namespace ActivationStrategyTemplatesTestNamespace;

// ======================================================================

TEST_F(ActivationStrategyTemplatesTest, eachKindWritesItsNewestFormAndReadsItBackInIffAndXml)
{
	for (StrategyKind const & kind : makeStrategyKinds())
	{
		EXPECT_EQ(kind.strategyTemplate->getTag(), kind.tag) << kind.name;
		EXPECT_EQ(kind.strategyTemplate->getName(), kind.name);
		DataFileBuilderWriter writer;
		kind.strategyTemplate->write(writer);
		// The written IFF must match the hand-laid newest form byte for byte.
		EXPECT_EQ(writer.getTree().toIff(), kind.form.toIff()) << kind.name;
		// The field names, which only the XML shows.
		EXPECT_EQ(writer.getTree().toXml(), kind.form.toXml()) << kind.name;

		// The program's writer saves the text encoding.
		std::string const xmlName = "ability/" + kind.name + ".xml";
		// Writes a real file inside the kit's directory; it is opened below by the name relative
		// to that directory, so the two paths must agree.
		XmlDataFileWriter xmlWriter((m_kit.getPath() + "/" + xmlName).c_str());
		kind.strategyTemplate->write(xmlWriter);
		ASSERT_TRUE(xmlWriter.write());
		std::shared_ptr<DataFileReadInterface> const xmlReader = DataFileReadInterface::open(CrcString(xmlName.c_str()));
		ASSERT_TRUE(xmlReader);
		// The IFF reader reads the hand-laid form, not the written bytes, so reading is checked
		// against the format independently of writing.
		std::shared_ptr<DataFileReadInterface> const iffReader = DataFileReadInterface::openFromMemory("ability/test.abt", kind.form.toIff().data(), static_cast<int32>(kind.form.toIff().size()));
		for (std::shared_ptr<DataFileReadInterface> const & reader : {iffReader, xmlReader})
		{
			std::shared_ptr<AbilityActivationStrategyTemplate const> const readBack = AbilityActivationStrategyTemplateFactory::createFromFile(*reader);
			ASSERT_TRUE(readBack) << kind.name;
			EXPECT_EQ(readBack->getName(), kind.name);
			// Rewriting each read-back template must give the newest form again, whichever
			// encoding it was read from.
			EXPECT_EQ(writeIff(*readBack), kind.form.toIff()) << kind.name;
		}
	}
	// None of the four kinds' values may trigger any warning.
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ActivationStrategyTemplatesTest, theOlderFormsAndEmptyHardpointNamesReadFromBytesWrittenByHand)
{
	struct Row
	{
		DataFileBuilder older;
		DataFileBuilder newest;
	};
	// Each row holds an older form and the newest form that rewriting the older one must produce.
	std::vector<Row> rows(3);
	// Without the distance from the target.
	rows[0].older.form("CHRG").chunk("0000").f32(6.0f).end().end();
	// The missing distance reads as 0.
	rows[0].newest.form("CHRG").chunk("0001").f32(6.0f).f32(0.0f).end().end();
	// Without the wait time; empty hardpoint names anywhere in the list are dropped.
	rows[1].older.form("PROJ").chunk("0000").f32(7.0f).i8(1).str("object/bolt.obt").str("").str("left").str("").end().end();
	// The missing wait time reads as 0 and is written first; of the strings "", "left", "" only
	// "left" survives.
	rows[1].newest.form("PROJ").chunk("0001").f32(0.0f).f32(7.0f).i8(1).str("object/bolt.obt").str("left").end().end();
	// No object template: an empty name.
	rows[2].older.form("PROJ").chunk("0001").f32(1.0f).f32(2.0f).i8(0).str("").str("").end().end();
	// Version 0001 with an empty object template name and one empty hardpoint: the empty template
	// name is written back, but the empty hardpoint is dropped.
	rows[2].newest.form("PROJ").chunk("0001").f32(1.0f).f32(2.0f).i8(0).str("").end().end();
	for (Row const & row : rows)
	{
		std::shared_ptr<AbilityActivationStrategyTemplate const> const older = read(row.older.toIff());
		ASSERT_TRUE(older);
		EXPECT_EQ(writeIff(*older), row.newest.toIff()) << row.older.describe();
	}

	struct Unknown
	{
		char const * tag;
		char const * version;
	};
	// Each version is one past that kind's newest: CHRG and PROJ are newest at 0001, _USE and WAIT
	// at 0000. The chunk's single float doesn't matter, and the fatal message names the file and
	// the version.
	Unknown const unknowns[] = {{"CHRG", "0002"}, {"PROJ", "0002"}, {"_USE", "0001"}, {"WAIT", "0001"}};
	for (Unknown const & unknown : unknowns)
	{
		DataFileBuilder form;
		form.form(unknown.tag).chunk(unknown.version).f32(1.0f).end().end();
		EXPECT_FATAL(read(form.toIff()), std::string("[ability/test.abt] unknown version tag ") + unknown.version);
	}
}

TEST_F(ActivationStrategyTemplatesTest, theEditorsFormSelectsTheKindByNameAndCarriesItsFields)
{
	for (StrategyKind const & kind : makeStrategyKinds())
	{
		DataEncoder encoder;
		AbilityActivationStrategyTemplateFactory::encodeData(cs_label, kind.strategyTemplate, encoder);
		EXPECT_EQ(DataEncoderText::describe(encoder), kind.editor);

		// Read back into whatever the owner held: a new template of the selected kind.
		std::shared_ptr<AbilityActivationStrategyTemplate const> decoded = std::make_shared<WaitAbilityActivationStrategyTemplate>();
		AbilityActivationStrategyTemplateFactory::decodeData(cs_label, decoded, encoder);
		ASSERT_TRUE(decoded) << kind.name;
		// A new object, not the encoded template itself, yet it holds the same fields, as the
		// bytes compared below show.
		EXPECT_NE(decoded, kind.strategyTemplate);
		EXPECT_EQ(writeIff(*decoded), kind.form.toIff()) << kind.name;
	}

	// No template: nothing selected and no fields; read back, still none.
	DataEncoder none;
	AbilityActivationStrategyTemplateFactory::encodeData(cs_label, nullptr, none);
	EXPECT_EQ(DataEncoderText::describe(none), "Activation Strategy=sub-encoder\n" + cs_choices + "<none>\n");
	std::shared_ptr<AbilityActivationStrategyTemplate const> decoded = std::make_shared<UseAbilityActivationStrategyTemplate>();
	AbilityActivationStrategyTemplateFactory::decodeData(cs_label, decoded, none);
	EXPECT_FALSE(decoded);

	// A form without the label leaves the template alone; fields the form lacks keep their values.
	std::shared_ptr<AbilityActivationStrategyTemplate const> const kept = std::make_shared<UseAbilityActivationStrategyTemplate>();
	decoded = kept;
	// The form has no "Another Label" entry, so the pointer still points at the same object
	// afterwards.
	AbilityActivationStrategyTemplateFactory::decodeData("Another Label", decoded, none);
	EXPECT_EQ(decoded, kept);
	WaitAbilityActivationStrategyTemplate wait(3.0f);
	// An empty encoder has no Wait Time field, so the value 3.0 stays.
	wait.decodeData(DataEncoder());
	EXPECT_EQ(wait.getWaitTime(), 3.0f);
}

TEST_F(ActivationStrategyTemplatesTest, validationWarnsAboutEachKindsValuesNamingTheOwner)
{
	std::shared_ptr<ObjectTemplate const> const bolt = ObjectTemplateList::fetch(CrcString("object/bolt.obt"));
	// Makes a non-stationary projectile with no hardpoints and the bolt template only when asked
	// for.
	auto const projectile = [&bolt](float const waitTime, float const speed, bool const withObjectTemplate) {
		std::shared_ptr<ProjectileAbilityActivationStrategyTemplate> const made = std::make_shared<ProjectileAbilityActivationStrategyTemplate>(false, withObjectTemplate ? bolt : nullptr, std::vector<CrcString>(), speed);
		made->setWaitTime(waitTime);
		return made;
	};
	auto const charge = [](float const speed) {
		std::shared_ptr<ChargeAbilityActivationStrategyTemplate> const made = std::make_shared<ChargeAbilityActivationStrategyTemplate>();
		made->setSpeed(speed);
		return made;
	};
	// An empty interrupt list, so the owner is not interruptible.
	std::vector<AbilityTemplate::Interrupt> const none;
	// Expected warnings are given in order; the count must match exactly, and each must be found
	// as a substring of the warning at the same index.
	struct Row
	{
		std::shared_ptr<AbilityActivationStrategyTemplate const> strategyTemplate;
		std::shared_ptr<AbilityTemplate const> owner;
		std::vector<std::string> warnings;
	};
	// Worked cases: an interrupt at the activation stage warns for projectiles whatever its type
	// (even AIT_invalid) or chance, while the charge stage doesn't. Use never warns. A wait of 3
	// against timers 1 and 2 warns with 2; against a lone -4 it warns with 0; with no timers at
	// all it doesn't warn; 2 against 2 doesn't warn, so only a strictly longer wait counts.
	Row const rows[] = {
		{charge(0.0f), makeOwner(none, {}), {"ability/owner.abt has a Charge ability activation strategy with a non-positive speed"}},
		{charge(4.0f), makeOwner(none, {}), {}},
		{projectile(-0.5f, 0.0f, false), makeOwner({{AIT_movement, AIS_activation, 0.5f}, {AIT_damage, AIS_activation, 1.0f}}, {}), {
			"ability/owner.abt has a Projectile ability activation strategy with a negative wait time.",
			"ability/owner.abt has a Projectile ability activation strategy with a non-positive speed.",
			"ability/owner.abt has a Projectile ability activation strategy with no object template.",
			"ability/owner.abt, projectile ability activations should not be interruptible.",
		}},
		// Interruptible while charging only.
		{projectile(0.0f, 5.0f, true), makeOwner({{AIT_damage, AIS_charge, 1.0f}}, {}), {}},
		{projectile(0.0f, 5.0f, true), makeOwner({{AIT_invalid, AIS_activation, 0.25f}}, {}), {"ability/owner.abt, projectile ability activations should not be interruptible."}},
		{std::make_shared<UseAbilityActivationStrategyTemplate>(), makeOwner({{AIT_damage, AIS_activation, 1.0f}}, {}), {}},
		{std::make_shared<WaitAbilityActivationStrategyTemplate>(-1.0f), makeOwner(none, {}), {"ability/owner.abt has a Wait ability activation strategy with a negative wait time"}},
		{std::make_shared<WaitAbilityActivationStrategyTemplate>(3.0f), makeOwner(none, {1.0f, 2.0f}), {"ability/owner.abt has activation wait time (3) > longest recharge time (2)."}},
		// The longest is never below 0.
		{std::make_shared<WaitAbilityActivationStrategyTemplate>(3.0f), makeOwner(none, {-4.0f}), {"ability/owner.abt has activation wait time (3) > longest recharge time (0)."}},
		{std::make_shared<WaitAbilityActivationStrategyTemplate>(3.0f), makeOwner(none, {}), {}},
		{std::make_shared<WaitAbilityActivationStrategyTemplate>(2.0f), makeOwner(none, {2.0f}), {}},
	};
	for (Row const & row : rows)
	{
		// Each row is checked against only its own warnings.
		m_errors.clear();
		row.strategyTemplate->validate(*row.owner);
		// On a count mismatch the message shows the kind and the first expected warning.
		ASSERT_EQ(m_errors.warnings().size(), row.warnings.size()) << row.strategyTemplate->getName() << " " << (row.warnings.empty() ? "" : row.warnings[0]);
		for (size_t i = 0; i < row.warnings.size(); ++i)
			EXPECT_NE(m_errors.warnings()[i].find(row.warnings[i]), std::string::npos) << m_errors.warnings()[i];
	}
}

TEST(AbilityInterruptNames, namesMatchWhateverTheLetterCaseAndAnythingElseIsTheInvalidOne)
{
	EXPECT_EQ(findAbilityInterruptType("AIT_abilityCast"), AIT_abilityCast);
	EXPECT_EQ(findAbilityInterruptType("ait_EXPLICIT"), AIT_explicit);
	// Letter case is ignored, but the "AIT_" prefix is required, so "damage" alone is invalid.
	EXPECT_EQ(findAbilityInterruptType("damage"), AIT_invalid);
	EXPECT_EQ(findAbilityInterruptStage("AIS_Charge"), AIS_charge);
	// A type's prefix doesn't match a stage, so "AIT_damage" gives the invalid stage.
	EXPECT_EQ(findAbilityInterruptStage("AIT_damage"), AIS_invalid);
	EXPECT_STREQ(getAbilityInterruptTypeName(AIT_movement), "AIT_movement");
	// The values 5 and -1 give the invalid names rather than failing.
	EXPECT_STREQ(getAbilityInterruptTypeName(static_cast<AbilityInterruptType>(5)), "AIT_invalid");
	EXPECT_STREQ(getAbilityInterruptStageName(AIS_activation), "AIS_activation");
	EXPECT_STREQ(getAbilityInterruptStageName(static_cast<AbilityInterruptStage>(-1)), "AIS_invalid");

	// The first entry of a type and stage gives the chance.
	std::shared_ptr<AbilityTemplate const> const owner = makeOwner({{AIT_damage, AIS_activation, 0.5f}, {AIT_damage, AIS_activation, 0.75f}}, {});
	EXPECT_EQ(owner->getInterruptChance(AIT_damage, AIS_activation), 0.5f);
	// A stage with no entry gives a chance of 0.
	EXPECT_EQ(owner->getInterruptChance(AIT_damage, AIS_charge), 0.0f);
}

// Writes the strategy templates' fuzz target seeds into QM_WRITE_ACTIVATION_STRATEGY_CORPUS.
TEST_F(ActivationStrategyTemplatesTest, writeFuzzSeeds)
{
	// Unless the variable is set, the test skips, so an ordinary run writes no files.
	char const * const directory = getenv("QM_WRITE_ACTIVATION_STRATEGY_CORPUS");
	if (!directory)
		GTEST_SKIP() << "QM_WRITE_ACTIVATION_STRATEGY_CORPUS not set";
	std::vector<std::pair<std::string, std::string>> seeds;
	for (StrategyKind const & kind : makeStrategyKinds())
	{
		std::string name = kind.name;
		// The lower-cased kind name becomes the seed's name; tolower takes an unsigned char so
		// that negative char values can't reach it.
		std::transform(name.begin(), name.end(), name.begin(), [](unsigned char const c) { return static_cast<char>(std::tolower(c)); });
		seeds.emplace_back(name, kind.form.toIff());
		// Each kind also gets an XML seed of the same form.
		seeds.emplace_back(name + "-xml", kind.form.toXml());
	}
	DataFileBuilder olderCharge;
	olderCharge.form("CHRG").chunk("0000").f32(6.0f).end().end();
	seeds.emplace_back("charge-0000", olderCharge.toIff());
	DataFileBuilder olderProjectile;
	olderProjectile.form("PROJ").chunk("0000").f32(7.0f).i8(1).str("object/bolt.obt").str("").str("left").end().end();
	seeds.emplace_back("projectile-0000", olderProjectile.toIff());
	DataFileBuilder unknownKind;
	unknownKind.form("ZZZZ").chunk("0000").end().end();
	// A form of no kind, so the fuzz target starts from the unknown-tag path as well.
	seeds.emplace_back("unknown-kind", unknownKind.toIff());
	std::string failedPath;
	// On failure, write sets failedPath, which the message shows.
	EXPECT_TRUE(FuzzSeeds::write(directory, seeds, failedPath)) << failedPath;
}
