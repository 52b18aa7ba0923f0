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
	Tag const cms_testTag = makeTag("TSPM");

	// A modifier kind that changes nothing, for the registry's cases.
	class NothingParticleModifier : public ParticleModifier
	{
	public:
		static std::shared_ptr<ParticleModifier> create()
		{
			return std::make_shared<NothingParticleModifier>();
		}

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
		void write(DataFileWriteInterface & writer) const override
		{
			writer.insertForm(cms_testTag);
			writer.exitForm();
		}
	};

	std::shared_ptr<ParticleModifier> readModifier(DataFileBuilder const & file)
	{
		return readForm(file, [](DataFileReadInterface & reader) { return ParticleModifierFactory::create(reader); });
	}

	bool hasFlag(std::string const & name)
	{
		for (int i = 0; i < DebugFlags::getNumberOfFlags(); ++i)
			if (DebugFlags::getFlagName(i).find(name) != std::string::npos)
				return true;
		return false;
	}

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
		bool seen = false;
		bool factoriesInstalled = false;
		size_t modifiers = 99;
		size_t deathCriteria = 99;
	};
	RegistriesSeen ms_registriesSeen;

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
		ScopedThrowingErrorHandler errors;
		TestDataKit kit;
	};
}

using namespace ParticleFamilyTestNamespace;

// The client engine's set-up installs the families and the kinds built so far; its exit
// chain takes the kinds down before their factories, and leaves both registries empty.
TEST_F(ParticleFamilySetupTest, theSetUpInstallsTheFamiliesInOrderAndTheExitChainEmptiesThem)
{
	kit.installEngine();
	SetupClientEngine::install(SetupClientEngine::Data());

	EXPECT_TRUE(Particle::isInstalled());
	EXPECT_NE(AppearanceTemplateList::getFileSelectionFilter().find("|particle"), std::string::npos);
	EXPECT_EQ(ShapeFactory::getNames(), (std::vector<CrcString>{CrcString("Line"), CrcString("Sphere"), CrcString("Circle"), CrcString("Box")}));
	ASSERT_EQ(ParticleModifierFactory::getKinds().size(), 1u);
	EXPECT_EQ(ParticleModifierFactory::getKinds()[0].tag, PositionFromShapeParticleModifier::cms_tag);
	EXPECT_EQ(ParticleModifierFactory::getKinds()[0].displayName, "position from shape");
	ASSERT_EQ(ParticleDeathCriteriaFactory::getKinds().size(), 2u);
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds()[0].tag, BelowPlaneParticleDeathCriteria::cms_tag);
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds()[1].tag, LifetimeExceededParticleDeathCriteria::cms_tag);
	for (char const * const factory : {"ShapeFactory", "ParticleModifierFactory", "ParticleDeathCriteriaFactory"})
		EXPECT_TRUE(hasFlag(std::string("SharedEngine/DataFileFactory/logCreate/") + factory)) << factory;

	SetupSharedEngine::remove();
	EXPECT_TRUE(errors->fatals.empty());
	EXPECT_FALSE(Particle::isInstalled());
	EXPECT_FALSE(ShapeFactory::isInstalled());
	EXPECT_FALSE(ParticleModifierFactory::isInstalled());
	EXPECT_FALSE(ParticleDeathCriteriaFactory::isInstalled());
	EXPECT_TRUE(ShapeFactory::getNames().empty());
	EXPECT_TRUE(ParticleModifierFactory::getKinds().empty());
	EXPECT_TRUE(ParticleDeathCriteriaFactory::getKinds().empty());
	EXPECT_FATAL(ParticleModifierFactory::createDefault(PositionFromShapeParticleModifier::cms_tag), "not installed");
	EXPECT_FATAL(ParticleDeathCriteriaFactory::registerDeathCriteria(makeTag("XXDC"), "x", nullptr, nullptr), "not installed");
	EXPECT_FATAL(readForm(ParticleFiles::shape(ParticleFiles::sphere(Vector::zero, 0.0f, 1.0f)), [](DataFileReadInterface & reader) { return ShapeFactory::create(reader); }), "not installed");
}

// The kinds' removes run before their factories' and leave the registries empty.
TEST_F(ParticleFamilySetupTest, theKindsRemovesEmptyTheRegistriesBeforeTheFactoriesGo)
{
	TestEngine::installWithoutObjectSystems();
	ParticleModifierFactory::install();
	ParticleDeathCriteriaFactory::install();
	ExitChain::add(noteRegistries, "noteRegistries");
	PositionFromShapeParticleModifier::install();
	BelowPlaneParticleDeathCriteria::install();
	LifetimeExceededParticleDeathCriteria::install();
	EXPECT_EQ(ParticleModifierFactory::getKinds().size(), 1u);
	EXPECT_EQ(ParticleDeathCriteriaFactory::getKinds().size(), 2u);

	SetupSharedEngine::remove();
	EXPECT_TRUE(errors->fatals.empty());
	EXPECT_TRUE(ms_registriesSeen.seen);
	EXPECT_TRUE(ms_registriesSeen.factoriesInstalled);
	EXPECT_EQ(ms_registriesSeen.modifiers, 0u);
	EXPECT_EQ(ms_registriesSeen.deathCriteria, 0u);
}

TEST_F(ParticleKindTest, aKindRegistersItsDisplayNameAndDefaultAndUnregistersCompletely)
{
	ParticleModifierFactory::registerModifier(cms_testTag, "nothing", NothingParticleModifier::create, NothingParticleModifier::create);
	EXPECT_EQ(getTags(ParticleModifierFactory::getKinds()), (std::vector<Tag>{PositionFromShapeParticleModifier::cms_tag, cms_testTag}));
	EXPECT_EQ(ParticleModifierFactory::getKinds()[1].displayName, "nothing");
	std::shared_ptr<ParticleModifier> const made = ParticleModifierFactory::createDefault(cms_testTag);
	ASSERT_TRUE(made);
	EXPECT_STREQ(made->getTypeName(), "Nothing");
	EXPECT_TRUE(made->preservesPosition());

	DataFileBuilder kind;
	kind.form("TSPM").end();
	DataFileBuilder const file = ParticleFiles::modifier(kind);
	std::shared_ptr<ParticleModifier> const read = readModifier(file);
	ASSERT_TRUE(read);
	EXPECT_STREQ(read->getTypeName(), "Nothing");
	EXPECT_EQ(written([&](DataFileWriteInterface & writer) { ParticleModifierFactory::write(*read, writer); }).toXml(), file.toXml());

	EXPECT_FATAL(ParticleModifierFactory::registerModifier(cms_testTag, "twice", NothingParticleModifier::create, NothingParticleModifier::create), "ParticleModifierFactory: Tag TSPM is already bound");
	EXPECT_FATAL(ParticleModifierFactory::registerModifier(makeTag("NLPM"), "null", NothingParticleModifier::create, nullptr), "createFunction is null");
	EXPECT_EQ(getTags(ParticleModifierFactory::getKinds()), (std::vector<Tag>{PositionFromShapeParticleModifier::cms_tag, cms_testTag}));

	// What the kind's remove does: gone from the registry and from the factory.
	ParticleModifierFactory::unregisterModifier(cms_testTag);
	EXPECT_EQ(getTags(ParticleModifierFactory::getKinds()), (std::vector<Tag>{PositionFromShapeParticleModifier::cms_tag}));
	EXPECT_FALSE(ParticleModifierFactory::createDefault(cms_testTag));
	EXPECT_FATAL(readModifier(file), "ParticleModifierFactory: found file test/form.iff with unknown tag binding TSPM");
	EXPECT_FATAL(ParticleModifierFactory::unregisterModifier(cms_testTag), "ParticleModifierFactory: Tag TSPM is not bound");
}

TEST_F(ParticleKindTest, aWrapperHoldingAnUnboundKindOrAnotherVersionIsFatal)
{
	DataFileBuilder alphaFromCurve;
	alphaFromCurve.form("ACPM").form("0000").end().end();
	EXPECT_FATAL(readModifier(ParticleFiles::modifier(alphaFromCurve)), "ParticleModifierFactory: found file test/form.iff with unknown tag binding ACPM");

	DataFileBuilder version;
	version.form("PMOD").form("0001").append(ParticleFiles::positionFromShape(ParticleFiles::sphere(Vector::zero, 0.0f, 1.0f))).end().end();
	EXPECT_FATAL(readModifier(version), "[test/form.iff] unknown version tag 0001");

	// A death criterion where a modifier belongs is the reader's error.
	EXPECT_THROW(readModifier(ParticleFiles::deathCriteria(ParticleFiles::lifetimeExceeded(1.0f))), FormatErrorException);
}
