/*
 * Checks how the particle families come and go. The client engine's set-up installs the particle
 * record pool, the shape, modifier and death-criteria factories, and each built kind, and
 * SetupSharedEngine::remove runs the exit chain that takes them down again.
 * NothingParticleModifier is a test-only kind under tag TSPM, used to exercise registering,
 * reading, writing and unregistering a kind. noteRegistries is pushed onto the exit chain between
 * the factories and their kinds, and records in ms_registriesSeen what the registries held at that
 * moment. ScopedThrowingErrorHandler turns fatal reports into exceptions, so EXPECT_FATAL can
 * match their text.
 */
#include "ParticleTestKit.h"

#include "shared/particle/BelowPlaneParticleDeathCriteria.h"
#include "shared/particle/LifetimeExceededParticleDeathCriteria.h"
#include "shared/particle/ParticleDeathCriteriaFactory.h"
#include "shared/particle/ParticleModifierFactory.h"
#include "shared/particle/PositionFromShapeParticleModifier.h"
#include "shared/particle/ShapeFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"
#include "testSupport/TestDataKit.h"

#include <string>
#include <vector>

using namespace ParticleTestKit;

namespace ParticleFamilyTestNamespace
{
	// The test kind is registered under this tag; in a file, its form is a form with this tag and
	// no content.
	Tag const cms_testTag = makeTag("TSPM");

	// A modifier kind that changes nothing, for the registry's cases.
	class NothingParticleModifier : public ParticleModifier
	{
	public:
		// Default factory handed to registerModifier. clone also goes through it, which is enough
		// because the kind keeps no settings to copy.
		static std::shared_ptr<ParticleModifier> create()
		{
			return std::make_shared<NothingParticleModifier>();
		}

		// Reader factory: it enters and leaves the kind's form without reading anything, so an
		// empty TSPM form yields a fresh instance.
		static std::shared_ptr<ParticleModifier> create(DataFileReadInterface & reader)
		{
			reader.enterForm(cms_testTag);
			reader.exitForm();
			return create();
		}

		void apply(Particle &, float) const override {}
		void apply(ParticleEmitter &, float) const override {}
		char const * getTypeName() const override { return "Nothing"; }
		std::shared_ptr<ParticleModifier> clone() const override { return create(); }
		void encode(DataEncoder &) const override {}
		void decode(DataEncoder const &) override {}
		// Writes the same empty TSPM form the reader expects, so reading a file and writing it
		// back gives identical output.
		void write(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(cms_testTag);
			writer.exitForm();
		}
	};

	// Reads a whole wrapped modifier file through the factory, which picks the kind by the tag it
	// finds inside the wrapper.
	std::shared_ptr<ParticleModifier> readModifier(DataFileBuilder const & file)
	{
		return readForm(file, [](DataFileReadInterface & reader) { return ParticleModifierFactory::create(reader); });
	}

	// Matches by substring, so the name passed only has to appear somewhere in a registered flag's
	// name. It is true as soon as any flag matches.
	bool hasFlag(std::string const & name)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i).find(name) != std::string::npos)
				return true;
		return false;
	}

	// The modifier kinds in the order of their installation, with their display names.
	std::vector<std::pair<std::string, std::string>> const cms_modifierKinds = {
		{"ACPM", "alpha from curve"}, {"ARPM", "alpha test reference from curve"}, {"CCPM", "color from curve"},
		{"DCPM", "direction from cone"}, {"DEPM", "direction from emitter"}, {"PTPM", "direction from target"},
		{"ESPM", "emissive scale from curve"}, {"FTPM", "face target"}, {"GRPM", "generation rate from curve"},
		{"IVPM", "inherit velocity"}, {"NPPM", "number of particles from curve"}, {"OTPM", "orbit target"},
		{"PLPM", "lifetime from curve"}, {"PPPM", "physics"}, {"PHPM", "physics plane"}, {"PFPM", "point field"},
		{"PIPM", "pitch from curve"}, {"PCPM", "position from curve"}, {"PSPM", "position from shape"},
		{"PFTM", "position from target"}, {"RCPM", "roll from curve"}, {"SCPM", "scale from curve"},
		{"SDPM", "speed from curve"}, {"TRPM", "turbulence"}, {"USPM", "uv scale from curve"}, {"YCPM", "yaw from curve"}};

	// Converts the four-character strings of cms_modifierKinds into tags in the same order, which
	// is the order the registry is compared against.
	std::vector<Tag> getInstalledModifierTags()
	{
		std::vector<Tag> tags;
		for (auto const & kind : cms_modifierKinds)
			tags.push_back(DataFileUtilities::convertStringToTag(kind.first));
		return tags;
	}

	// The registry expected once the test kind is registered: the installed kinds followed by
	// TSPM, because a registration is appended at the end.
	std::vector<Tag> withTestTag()
	{
		std::vector<Tag> tags = getInstalledModifierTags();
		tags.push_back(cms_testTag);
		return tags;
	}

	// Projects a registry onto its tags, so a whole registry can be compared with a single
	// EXPECT_EQ.
	std::vector<Tag> getTags(std::vector<ParticleModifierFactory::Kind> const & kinds)
	{
		std::vector<Tag> tags;
		for (ParticleModifierFactory::Kind const & kind : kinds)
			tags.push_back(kind.tag);
		return tags;
	}

	// What the registries held when the exit chain reached the entry between the factories
	// and their kinds.
	struct RegistriesSeen
	{
		// Set only when noteRegistries actually runs, so the test can tell the exit entry was
		// reached.
		bool seen = false;
		bool factoriesInstalled = false;
		// Starts at 99 rather than 0, so a zero seen after removal proves the registry was read
		// and found empty.
		size_t modifiers = 99;
		size_t deathCriteria = 99;
	};
	// File-scope because the exit-chain entry takes no arguments and the test reads the result
	// afterwards.
	RegistriesSeen ms_registriesSeen;

	// Added to the exit chain after the factories install and before the kinds do. The test
	// expects it to run after the kinds' removes and before the factories' removes.
	void noteRegistries()
	{
		ms_registriesSeen.seen = true;
		ms_registriesSeen.factoriesInstalled = ParticleModifierFactory::isInstalled() && ParticleDeathCriteriaFactory::isInstalled();
		ms_registriesSeen.modifiers = ParticleModifierFactory::getKinds().size();
		ms_registriesSeen.deathCriteria = ParticleDeathCriteriaFactory::getKinds().size();
	}

	class ParticleFamilySetupTest : public ::testing::Test
	{
	protected:
		// Catches fatal reports for EXPECT_FATAL and keeps them in fatals; both tests in this
		// fixture check fatals is empty after removal.
		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

using namespace ParticleFamilyTestNamespace;

// The client engine's set-up installs the families and the kinds built so far; its exit
// chain takes the kinds down before their factories, and leaves both registries empty.
TEST_F(ParticleFamilySetupTest, theSetUpInstallsTheFamiliesInOrderAndTheExitChainEmptiesThem)
{
	// Installs the shared engine first; the client engine's set-up is then run with default Data.
	kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());

	EXPECT_TRUE(Particle::isInstalled());
	EXPECT_NE(AppearanceTemplateList::getFileSelectionFilter().find("|particle"), std::string::npos);
	// Shape names come back in registration order.
	EXPECT_EQ(ShapeFactory::getNames(), (std::vector<CrcString>{CrcString("Line"), CrcString("Sphere"), CrcString("Circle"), CrcString("Box")}));
	// ASSERT rather than EXPECT, because the loop below indexes both lists by the same index.
	ASSERT_EQ(ParticleModifierFactory::getKinds().size(), cms_modifierKinds.size());
	for (size_t index = 0; index < cms_modifierKinds.size(); ++index)
	{
		ParticleModifierFactory::Kind const & kind = ParticleModifierFactory::getKinds()[index];
		EXPECT_EQ(kind.tag, DataFileUtilities::convertStringToTag(cms_modifierKinds[index].first)) << index;
		EXPECT_EQ(kind.displayName, cms_modifierKinds[index].second) << index;
		std::shared_ptr<ParticleModifier> const made = ParticleModifierFactory::createDefault(kind.tag);
		ASSERT_TRUE(made) << index;
		// Each kind's default writes its own form.
		DataFileBuilder const form = written([&](DataFileWriteInterface & writer) { made->write(writer); });
		// The four characters at offset 4 of the written bytes are compared with the kind's tag
		// string, so a default that wrote another kind's form would fail here.
		EXPECT_EQ(form.toIff().substr(4, 4), cms_modifierKinds[index].first) << index;
	}
	// Only the two built death criteria are present, below-plane first.
	ASSERT_EQ(ParticleDeathCriteriaFactory::getKinds().size(), 2u);
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds()[0].tag, BelowPlaneParticleDeathCriteria::cms_tag);
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds()[1].tag, LifetimeExceededParticleDeathCriteria::cms_tag);
	// Each factory is expected to have its own logCreate debug flag.
	for (char const * const factory : {"ShapeFactory", "ParticleModifierFactory", "ParticleDeathCriteriaFactory"})
		EXPECT_TRUE(hasFlag(std::string("SharedEngine/DataFileFactory/logCreate/") + factory)) << factory;

	// Runs the exit chain, which takes down the kinds, the factories and the particle pool.
	SetupSharedEngine::remove();
	EXPECT_TRUE(errors->fatals.empty());
	EXPECT_FALSE(Particle::isInstalled());
	EXPECT_FALSE(ShapeFactory::isInstalled());
	EXPECT_FALSE(ParticleModifierFactory::isInstalled());
	EXPECT_FALSE(ParticleDeathCriteriaFactory::isInstalled());
	EXPECT_TRUE(ShapeFactory::getNames().empty());
	EXPECT_TRUE(ParticleModifierFactory::getKinds().empty());
	EXPECT_TRUE(ParticleDeathCriteriaFactory::getKinds().empty());
	// Unlike an unbound tag, which createDefault answers with null, any call on a removed factory
	// is fatal.
	EXPECT_FATAL(ParticleModifierFactory::createDefault(PositionFromShapeParticleModifier::cms_tag), "not installed");
	EXPECT_FATAL(ParticleDeathCriteriaFactory::registerDeathCriteria(makeTag("XXDC"), "x", nullptr, nullptr), "not installed");
	EXPECT_FATAL(readForm(ParticleFiles::shape(ParticleFiles::sphere(Vector::zero, 0.0f, 1.0f)), [](DataFileReadInterface & reader) { return ShapeFactory::create(reader); }), "not installed");
}

// The kinds' removes run before their factories' and leave the registries empty.
TEST_F(ParticleFamilySetupTest, theKindsRemovesEmptyTheRegistriesBeforeTheFactoriesGo)
{
	// Installs only the shared engine; the factories and kinds are installed by hand so the exit
	// entry can go between them.
	TestEngine::installWithoutObjectSystems();
	ParticleModifierFactory::install();
	ParticleDeathCriteriaFactory::install();
	ExitChain::add(noteRegistries, "noteRegistries");
	PositionFromShapeParticleModifier::install();
	BelowPlaneParticleDeathCriteria::install();
	LifetimeExceededParticleDeathCriteria::install();
	// Only one modifier kind is installed here, so the count reflects the hand-installed set and
	// not the client engine's.
	EXPECT_EQ(ParticleModifierFactory::getKinds().size(), 1u);
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds().size(), 2u);

	SetupSharedEngine::remove();
	EXPECT_TRUE(errors->fatals.empty());
	EXPECT_TRUE(ms_registriesSeen.seen);
	EXPECT_TRUE(ms_registriesSeen.factoriesInstalled);
	// Zero counts mean the kinds' removes had already run, while factoriesInstalled shows the
	// factories were still present at that point.
	EXPECT_EQ(ms_registriesSeen.modifiers, 0u);
	EXPECT_EQ(ms_registriesSeen.deathCriteria, 0u);
}

TEST_F(ParticleKindTest, aKindRegistersItsDisplayNameAndDefaultAndUnregistersCompletely)
{
	// The two create overloads are passed as the default function and the reader function; each
	// parameter's type selects the matching overload.
	ParticleModifierFactory::registerModifier(cms_testTag, "nothing", NothingParticleModifier::create, NothingParticleModifier::create);
	EXPECT_EQ(getTags(ParticleModifierFactory::getKinds()), withTestTag());
	EXPECT_EQ(ParticleModifierFactory::getKinds().back().displayName, "nothing");
	std::shared_ptr<ParticleModifier> const made = ParticleModifierFactory::createDefault(cms_testTag);
	ASSERT_TRUE(made);
	EXPECT_STREQ(made->getTypeName(), "Nothing");
	// The kind does not override preservesPosition, so this checks the base class default.
	EXPECT_TRUE(made->preservesPosition());

	// An empty TSPM form, which ParticleFiles::modifier then wraps in the factory's outer form.
	DataFileBuilder kind;
	kind.form("TSPM").end();
	DataFileBuilder const file = ParticleFiles::modifier(kind);
	std::shared_ptr<ParticleModifier> const read = readModifier(file);
	ASSERT_TRUE(read);
	EXPECT_STREQ(read->getTypeName(), "Nothing");
	// Writing through the factory must reproduce both the wrapper and the kind's form, compared as
	// XML.
	EXPECT_EQ(written([&](DataFileWriteInterface & writer) { ParticleModifierFactory::write(*read, writer); }).toXml(), file.toXml());

	EXPECT_FATAL(ParticleModifierFactory::registerModifier(cms_testTag, "twice", NothingParticleModifier::create, NothingParticleModifier::create), "ParticleModifierFactory: Tag TSPM is already bound");
	EXPECT_FATAL(ParticleModifierFactory::registerModifier(makeTag("NLPM"), "null", NothingParticleModifier::create, nullptr), "createFunction is null");
	EXPECT_EQ(getTags(ParticleModifierFactory::getKinds()), withTestTag());

	// What the kind's remove does: gone from the registry and from the factory.
	ParticleModifierFactory::unregisterModifier(cms_testTag);
	EXPECT_EQ(getTags(ParticleModifierFactory::getKinds()), getInstalledModifierTags());
	// Once a tag is unbound, createDefault returns null instead of reporting.
	EXPECT_FALSE(ParticleModifierFactory::createDefault(cms_testTag));
	EXPECT_FATAL(readModifier(file), "ParticleModifierFactory: found file test/form.iff with unknown tag binding TSPM");
	// Unregistering the same tag a second time is fatal.
	EXPECT_FATAL(ParticleModifierFactory::unregisterModifier(cms_testTag), "ParticleModifierFactory: Tag TSPM is not bound");
}

TEST_F(ParticleKindTest, aWrapperHoldingAnUnboundKindOrAnotherVersionIsFatal)
{
	DataFileBuilder unnamed;
	// A kind form whose tag no kind is bound to, placed inside the wrapper.
	unnamed.form("ZZPM").form("0000").end().end();
	EXPECT_FATAL(readModifier(ParticleFiles::modifier(unnamed)), "ParticleModifierFactory: found file test/form.iff with unknown tag binding ZZPM");

	DataFileBuilder version;
	// The wrapper itself carries version 0001, so the file is refused with the unknown-version
	// report naming it.
	version.form("PMOD").form("0001").append(ParticleFiles::positionFromShape(ParticleFiles::sphere(Vector::zero, 0.0f, 1.0f))).end().end();
	EXPECT_FATAL(readModifier(version), "[test/form.iff] unknown version tag 0001");

	// A death criterion where a modifier belongs is the reader's error.
	EXPECT_THROW(readModifier(ParticleFiles::deathCriteria(ParticleFiles::lifetimeExceeded(1.0f))), FormatErrorException);
}
