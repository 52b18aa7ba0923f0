// Death effects read from files written by hand, the weighted choice among them, their
// default file; kill credit in both versions.
#include "../spawning/GameTemplateTestKit.h"

#include "shared/random/Random.h"

using namespace GameTemplateTestKit;

namespace DeathEffectPropertyTemplateTestNamespace
{
	char const * const cs_deathEffectName = "property/deatheffect/ogre.dfx";

	// One hand-written entry, serialized in field order: weight, delay, sink byte, then the object
	// template name.
	struct Entry
	{
		float weight;
		float delay;
		// Any non-zero byte is expected back as a set flag; the first test writes 7 and describes
		// it as 1.
		int8 sink;
		std::string objectTemplate;
	};

	// The entries go back to back inside a single "0000" chunk of a "DFXP" form, with no count
	// written first. An empty vector still writes the chunk, and reading it gives a template with
	// no entries.
	DataFileBuilder deathEffects(std::vector<Entry> const & entries)
	{
		DataFileBuilder tree;
		tree.form("DFXP").chunk("0000");
		for (Entry const & entry : entries)
			tree.f32(entry.weight).f32(entry.delay).i8(entry.sink).str(entry.objectTemplate);
		tree.end().end();
		return tree;
	}

	std::shared_ptr<DeathEffectPropertyTemplate> read(DataFileBuilder const & tree)
	{
		// Opens the IFF bytes under cs_deathEffectName and builds the template from them. The
		// shared pointer lets a test keep the template across reloads.
		return std::make_shared<DeathEffectPropertyTemplate>(CrcString(cs_deathEffectName), *open(cs_deathEffectName, tree.toIff()));
	}

	std::string describe(DeathEffectPropertyTemplate::DeathEffect const & effect)
	{
		char text[256];
		// "%g" drops trailing zeros, so 2.0f prints as "2" and 1.5f as "1.5". An empty template
		// name leaves two spaces before the last field, as in "0.5 0 0  -". The last field is
		// "template" only when an object template was actually resolved.
		snprintf(text, sizeof(text), "%g %g %d %s %s", static_cast<double>(effect.m_weight), static_cast<double>(effect.m_delay), effect.m_sink ? 1 : 0,
			effect.m_objectTemplateName.getString(), effect.m_objectTemplate ? "template" : "-");
		return text;
	}

	// The index of the chosen entry in each of the draws.
	std::vector<size_t> choose(DeathEffectPropertyTemplate const & template_, int const draws)
	{
		// There is one counter per entry. The index is the chosen entry's address minus data(),
		// which holds only while chooseDeathEffect returns a reference into the vector that
		// getDeathEffects exposes.
		std::vector<size_t> counts(template_.getDeathEffects().size(), 0);
		for (int draw = 0; draw < draws; ++draw)
			++counts[static_cast<size_t>(&template_.chooseDeathEffect() - template_.getDeathEffects().data())];
		return counts;
	}

	class DeathEffectPropertyTemplateTest : public GameTemplateTest
	{
	protected:
		void SetUp() override
		{
			GameTemplateTest::SetUp();
			// Tests here reseed Random to get repeatable draws; the seed saved here is put back in
			// TearDown so later tests do not inherit that sequence.
			m_seed = Random::getSeed();
		}

		void TearDown() override
		{
			Random::setSeed(m_seed);
			GameTemplateTest::TearDown();
		}

		int32 m_seed = 0;
	};
}

using namespace DeathEffectPropertyTemplateTestNamespace;

TEST_F(DeathEffectPropertyTemplateTest, theEntriesAreReadInOrderAndAReloadHoldsExactlyTheFilesEntries)
{
	// The first entry has a name but still describes as "-", because reading the file does not
	// resolve an object template.
	std::shared_ptr<DeathEffectPropertyTemplate> const template_ = read(deathEffects({{2.0f, 1.5f, 1, "object/corpse/ogre.obt"}, {0.5f, 0.0f, 0, ""}, {1.0f, 0.0f, 7, ""}}));
	std::vector<std::string> described;
	for (DeathEffectPropertyTemplate::DeathEffect const & effect : template_->getDeathEffects())
		described.push_back(describe(effect));
	EXPECT_EQ(described, (std::vector<std::string>{"2 1.5 1 object/corpse/ogre.obt -", "0.5 0 0  -", "1 0 1  -"}));

	// This replaces the file on disk with two entries. Reloading twice must still leave exactly
	// two, so a reload replaces the list rather than appending to it.
	m_kit.writeFile(cs_deathEffectName, deathEffects({{1.0f, 0.0f, 0, "a.obt"}, {3.0f, 0.0f, 0, "b.obt"}}).toIff());
	template_->reload();
	template_->reload();
	ASSERT_EQ(template_->getDeathEffects().size(), 2u);
	EXPECT_EQ(template_->getDeathEffects()[1].m_objectTemplateName, CrcString("b.obt"));

	DataFileBuilder later;
	// Only "0000" is known; even an empty chunk of another version is fatal.
	later.form("DFXP").chunk("0001").end().end();
	EXPECT_FATAL(read(later), "unknown version tag 0001");
}

TEST_F(DeathEffectPropertyTemplateTest, theChoiceFollowsTheWeightsAndFallsBackToTheFirstOrTheDefault)
{
	// No entries: the default entry.
	EXPECT_EQ(describe(read(deathEffects({}))->chooseDeathEffect()), "1 0 0  -");

	// This fixed seed makes the 200- and 10000-draw counts below reproducible.
	Random::setSeed(1234);
	struct Case
	{
		std::vector<float> weights;
		std::vector<size_t> counts;
	};
	// Each row gives the weights and the expected per-entry counts after 200 draws. A zero weight
	// is never picked while some weight is positive. With all weights zero, every draw lands on
	// the first entry, and a lone entry takes every draw.
	Case const cases[] = {
		{{0.0f, 0.0f, 5.0f}, {0, 0, 200}},
		{{0.0f, 0.0f}, {200, 0}},
		{{7.0f}, {200}},
	};
	for (Case const & c : cases)
	{
		std::vector<Entry> entries;
		for (float const weight : c.weights)
			entries.push_back({weight, 0.0f, 0, ""});
		EXPECT_EQ(choose(*read(deathEffects(entries)), 200), c.counts) << c.weights.size();
	}

	// The total weight is 4, so the expected shares are 1/4 = 0.25 and 3/4 = 0.75. Over 10000
	// draws each share must fall within 0.02 of its expected value.
	std::vector<size_t> const counts = choose(*read(deathEffects({{1.0f, 0.0f, 0, "a.obt"}, {3.0f, 0.0f, 0, "b.obt"}})), 10000);
	EXPECT_NEAR(static_cast<double>(counts[0]) / 10000.0, 0.25, 0.02);
	EXPECT_NEAR(static_cast<double>(counts[1]) / 10000.0, 0.75, 0.02);
}

TEST_F(DeathEffectPropertyTemplateTest, theDefaultFilesMustExistAndNeitherTemplateMakesAProperty)
{
	EXPECT_EQ(DeathEffectPropertyTemplate::getDefaultFileName(), std::string("property/deatheffect/default.dfx"));
	// This object template carries both a death-effect form and a kill-credit "0001" form holding
	// two flag bytes.
	std::shared_ptr<ObjectTemplate const> const ogre = writeObjectTemplate("object/creature/dying_ogre.obt", {deathEffects({{1.0f, 0.0f, 0, ""}}), [] {
		DataFileBuilder tree;
		tree.form("KCPT").chunk("0001").i8(1).i8(0).end().end();
		return tree;
	}()});
	// Both forms count as base property templates, yet creating an object adds no property.
	EXPECT_EQ(ogre->getNumberOfBasePropertyTemplates(), 2);
	EXPECT_EQ(ogre->createObject()->getNumberOfProperties(), 0);
	// Neither tag makes the template one the client may not make alone.
	EXPECT_TRUE(ObjectTemplate::isClientOnly(CrcString("object/creature/dying_ogre.obt")));

	// Each install checks for its own default file, so removing either file makes that install
	// fatal.
	m_kit.removeFile("property/deatheffect/default.dfx");
	EXPECT_FATAL(DeathEffectPropertyTemplate::install(), "default filename property/deatheffect/default.dfx does not exist");
	m_kit.removeFile("property/killcredit/default.kcp");
	EXPECT_FATAL(KillCreditPropertyTemplate::install(), "default filename property/killcredit/default.kcp does not exist");
}

TEST_F(DeathEffectPropertyTemplateTest, killCreditReadsOneValueForBothFlagsInTheOlderVersion)
{
	// Each row is a version tag, the raw bytes written after it, and the two flags expected back.
	struct Case
	{
		char const * version;
		std::vector<int8> values;
		bool first;
		bool second;
	};
	// In "0000" a single byte sets both flags. In "0001" each flag has its own byte, and any
	// non-zero byte such as 5 counts as set.
	Case const cases[] = {
		{"0000", {1}, true, true},
		{"0000", {0}, false, false},
		{"0001", {1, 0}, true, false},
		{"0001", {0, 5}, false, true},
	};
	for (Case const & c : cases)
	{
		DataFileBuilder tree;
		tree.form("KCPT").chunk(c.version);
		for (int8 const value : c.values)
			tree.i8(value);
		tree.end().end();
		// create returns the base PropertyTemplate type. The reference dynamic_cast below throws
		// std::bad_cast if the object is not a kill-credit template.
		std::shared_ptr<PropertyTemplate> const created = KillCreditPropertyTemplate::create(CrcString("credit.kcp"), *open("credit.kcp", tree.toIff()));
		KillCreditPropertyTemplate const & credit = dynamic_cast<KillCreditPropertyTemplate const &>(*created);
		EXPECT_EQ(credit.getFirstFlag(), c.first) << c.version;
		EXPECT_EQ(credit.getSecondFlag(), c.second) << c.version;
	}
	DataFileBuilder later;
	// A version past "0001" is fatal even though its payload is well formed.
	later.form("KCPT").chunk("0002").i8(1).end().end();
	EXPECT_FATAL(KillCreditPropertyTemplate::create(CrcString("credit.kcp"), *open("credit.kcp", later.toIff())), "unknown version tag 0002");
}
