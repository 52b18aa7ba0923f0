/*
 * Tests AppearanceTemplateList's lookup of appearance files. It covers how ".apt" redirects of
 * versions "0000" and "0001" lead to the template they name, how missing names fall back to the
 * default template or to a fresh one, and how cycles and over-deep chains end in fatal reports. It
 * also checks how tag bindings and their render and debugRender switches behave. Most tests write
 * files through the fixture, call install() to start the engine, then fetch names and compare
 * names, tags, pointers and warning texts. ContainerTemplate fetches a child while it loads, so
 * cycles through template loading can be tested as well as cycles through redirects.
 */
#include "AppearanceTestKit.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/CompositeAppearanceTemplate.h"
#include "shared/appearance/StateAppearanceTemplate.h"
#include "shared/appearance/DefaultAppearanceTemplate.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/extent/Extent.h"
#include "shared/resource/ResourceList.h"

#include <memory>
#include <string>
#include <vector>

using namespace AppearanceTestKit;

namespace AppearanceTemplateListTestNamespace
{
	// Name of the default template; the missing-name warnings below name it when it exists.
	char const * const cms_default = "appearance/defaultappearance.apt";

	// Expected warning when a name is missing and the default exists; referrer is the file that
	// named it, or "<null>" for a direct fetch.
	std::string missingWithDefault(char const * const referrer, std::string const & name)
	{
		return std::string("AppearanceTemplateList::fetch: file resource ") + referrer + " specifies appearance template " + name + " which does not exist, fetching default appearance template " + cms_default;
	}

	// Expected warning when the default cannot be used, so the list builds a new template instead.
	std::string missingWithoutDefault(char const * const referrer, std::string const & name)
	{
		return std::string("AppearanceTemplateList::fetch: file resource ") + referrer + " specifies appearance template " + name + " which does not exist, creating default appearance template";
	}

	// A container kind: FORM "TCMP" > CHUNK "NAME" (string), whose template fetches the named
	// child while it loads, as composite and state templates do.
	class ContainerTemplate : public AppearanceTemplate
	{
	public:
		using AppearanceTemplate::AppearanceTemplate;

		// Reads the one NAME chunk and closes the form before fetching the child, so the child's
		// fetch runs nested inside this template's own fetch; a child that leads back to this file
		// reenters the list and ends in the cycle report.
		static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			std::shared_ptr<ContainerTemplate> const appearanceTemplate = std::make_shared<ContainerTemplate>(fileName);
			reader.enterForm(makeTag("TCMP"));
			reader.enterChunk(makeTag("NAME"));
			CrcString childName;
			reader.readString(childName);
			reader.exitChunk();
			reader.exitForm();
			appearanceTemplate->child = AppearanceTemplateList::fetch(childName);
			return appearanceTemplate;
		}

		Tag getTag() const override { return makeTag("TCMP"); }
		std::shared_ptr<Appearance> createAppearance(Object * const owner) const override
		{
			// The appearance points back at this template through shared_from_this, which needs
			// the template to be owned by a shared_ptr, as create makes it.
			return std::allocate_shared<PlainTestAppearance>(Appearance::getAllocator(), owner, std::static_pointer_cast<AppearanceTemplate const>(shared_from_this()));
		}

		// Keeps the fetched child alive for as long as the container lives.
		std::shared_ptr<AppearanceTemplate const> child;
	};

	// A TCMP file whose NAME chunk holds child; it loads only while the container kind is bound.
	std::string containerFile(std::string const & child)
	{
		return DataFileBuilder().form("TCMP").chunk("NAME").str(child).end().end().toIff();
	}

	// Lets tests fetch by std::string.
	std::shared_ptr<AppearanceTemplate const> fetch(std::string const & name)
	{
		return AppearanceTemplateList::fetch(CrcString(name.c_str()));
	}

	class AppearanceTemplateListTest : public AppearanceTest
	{
	protected:
		// Every test starts with two sphere templates, of radius 1 and radius 4; a test that needs
		// the default writes it itself.
		void SetUp() override
		{
			write("appearance/plain.tap", sphereFile(1.0f));
			write("appearance/other.tap", sphereFile(4.0f));
		}

		// Binds the container kind under TCMP, with its render flags filed under the class name
		// "ContainerTemplate".
		void bindContainer()
		{
			AppearanceTemplateList::assignBinding(makeTag("TCMP"), "ContainerTemplate", "container", ContainerTemplate::create);
		}
	};
}

using namespace AppearanceTemplateListTestNamespace;

TEST_F(AppearanceTemplateListTest, namesLeadToTheirTemplatesThroughRedirectsOfBothVersions)
{
	// Redirects of version 0000 and 0001 to one target; rr reaches that target through two
	// redirects.
	write("appearance/r0.apt", redirectFile("appearance/plain.tap", "0000"));
	write("appearance/r1.apt", redirectFile("appearance/plain.tap", "0001"));
	write("appearance/rr.apt", redirectFile("appearance/r1.apt"));
	// Radius 2 tells this template apart from plain.tap's.
	write("appearance/composite.apt", sphereFile(2.0f));
	write("appearance/elsewhere.apt", redirectFile("appearance/other.tap", "0001"));
	install();

	struct Case
	{
		char const * name;
		char const * templateName;
		float radius;
	};
	Case const cases[] = {
		{"appearance/plain.tap", "appearance/plain.tap", 1.0f},
		{"appearance/r0.apt", "appearance/plain.tap", 1.0f},
		{"appearance/r1.apt", "appearance/plain.tap", 1.0f},
		{"appearance/rr.apt", "appearance/plain.tap", 1.0f},
		// A ".apt" file whose first form is a kind's tag is a template of that kind.
		{"appearance/composite.apt", "appearance/composite.apt", 2.0f},
		{"appearance/elsewhere.apt", "appearance/other.tap", 4.0f},
	};
	// Keeps every found template alive for the pointer comparisons below.
	std::vector<std::shared_ptr<AppearanceTemplate const>> held;
	for (Case const & c : cases)
	{
		std::shared_ptr<AppearanceTemplate const> const found = fetch(c.name);
		ASSERT_NE(found, nullptr) << c.name;
		EXPECT_EQ(found->getName().getStdString(), c.templateName) << c.name;
		// Each case, redirected or not, ends in a template of the test TAPP kind.
		EXPECT_EQ(found->getTag(), SharedFormTestAppearanceTemplate::cms_tag) << c.name;
		ASSERT_NE(found->getRenderExtent(), nullptr) << c.name;
		EXPECT_EQ(found->getRenderExtent()->getSphere().getRadius(), c.radius) << c.name;
		held.push_back(found);
	}
	// Redirects to one target share its one template.
	EXPECT_EQ(held[0], held[1]);
	EXPECT_EQ(held[1], held[2]);
	EXPECT_EQ(held[2], held[3]);
	EXPECT_TRUE(m_errors.warnings().empty());
	// Every fetch has unwound the AutoFetch depth back to zero.
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);

	// An appearance made through the list belongs to the target.
	std::shared_ptr<Appearance> const appearance = AppearanceTemplateList::createAppearance(CrcString("appearance/r0.apt"), nullptr);
	ASSERT_NE(appearance, nullptr);
	EXPECT_EQ(appearance->getAppearanceTemplate(), held[0]);
}

TEST_F(AppearanceTemplateListTest, onlyTheExactTextAfterTheLastFullStopMakesARedirect)
{
	// Each holds a redirect: read as a template, its form "REDI" is bound to no kind.
	for (char const * const name : {"appearance/x.APT", "appearance/x.apt.bak", "appearance/noextension"})
		write(name, redirectFile("appearance/plain.tap"));
	install();
	// Each of these three names is read as a template, so the REDI form inside is fatal.
	for (char const * const name : {"appearance/x.APT", "appearance/x.apt.bak", "appearance/noextension"})
		EXPECT_FATAL(fetch(name), std::string("AppearanceTemplateList: found file ") + name + " with unknown tag binding REDI");
}

TEST_F(AppearanceTemplateListTest, aMissingNameFetchesTheDefaultNamingWhatLedThere)
{
	// The default is itself a redirect, so each fallback ends at other.tap.
	write(cms_default, redirectFile("appearance/other.tap"));
	write("appearance/broken.apt", redirectFile("appearance/gone.tap"));
	install();

	std::shared_ptr<AppearanceTemplate const> const direct = fetch("appearance/none.tap");
	EXPECT_EQ(direct->getName().getStdString(), "appearance/other.tap");
	// An empty name counts as missing and gets the same default template.
	std::shared_ptr<AppearanceTemplate const> const empty = fetch("");
	EXPECT_EQ(empty, direct);
	// A redirect whose target is missing falls back as well, and its warning names the redirect as
	// referrer.
	std::shared_ptr<AppearanceTemplate const> const redirected = fetch("appearance/broken.apt");
	EXPECT_EQ(redirected, direct);
	// One warning per fallback in fetch order, even though the default was already loaded by the
	// first one.
	EXPECT_EQ(warningTexts(m_errors), (std::vector<std::string>{
		missingWithDefault("<null>", "appearance/none.tap"),
		missingWithDefault("<null>", ""),
		missingWithDefault("appearance/broken.apt", "appearance/gone.tap")}));
}

TEST_F(AppearanceTemplateListTest, withoutTheDefaultEveryMissingFetchMakesANewTemplateThatMakesNoAppearance)
{
	write("appearance/broken.apt", redirectFile("appearance/gone.tap"));
	install();

	// With no default file, each missing fetch builds a separate DEFA template named after the
	// missing name, so two fetches of one name give two pointers.
	std::shared_ptr<AppearanceTemplate const> const first = fetch("appearance/none.tap");
	std::shared_ptr<AppearanceTemplate const> const second = fetch("appearance/none.tap");
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	EXPECT_NE(first, second);
	EXPECT_EQ(first->getName().getStdString(), "appearance/none.tap");
	EXPECT_EQ(first->getTag(), makeTag("DEFA"));
	// A DEFA template makes no appearance, has no render extent and finds no hardpoint.
	EXPECT_EQ(first->createAppearance(nullptr), nullptr);
	EXPECT_EQ(first->getRenderExtent(), nullptr);
	EXPECT_EQ(first->findHardpoint(CrcString("head")), nullptr);

	EXPECT_EQ(fetch("")->getTag(), makeTag("DEFA"));
	// Through a redirect, the new template takes the missing target's name, not the redirect's.
	EXPECT_EQ(fetch("appearance/broken.apt")->getName().getStdString(), "appearance/gone.tap");
	// createAppearance on a missing name also yields null, and it warns a fifth time.
	EXPECT_EQ(AppearanceTemplateList::createAppearance(CrcString("appearance/none.tap"), nullptr), nullptr);
	EXPECT_EQ(warningTexts(m_errors), (std::vector<std::string>{
		missingWithoutDefault("<null>", "appearance/none.tap"),
		missingWithoutDefault("<null>", "appearance/none.tap"),
		missingWithoutDefault("<null>", ""),
		missingWithoutDefault("appearance/broken.apt", "appearance/gone.tap"),
		missingWithoutDefault("<null>", "appearance/none.tap")}));
}

TEST_F(AppearanceTemplateListTest, aDefaultThatIsGoneOrLeadsNowhereEndsInANewTemplate)
{
	// The default existed at install, but its target is missing: the default is not fetched
	// again from inside itself.
	write(cms_default, redirectFile("appearance/gone.tap"));
	install();
	// The default's missing target gets a fresh template named after that target, and the second
	// warning names the default as the referrer.
	EXPECT_EQ(fetch("appearance/none.tap")->getName().getStdString(), "appearance/gone.tap");
	EXPECT_EQ(warningTexts(m_errors), (std::vector<std::string>{
		missingWithDefault("<null>", "appearance/none.tap"),
		missingWithoutDefault(cms_default, "appearance/gone.tap")}));

	// The default itself removed after install.
	m_kit.removeFile(cms_default);
	// Redirects read at install are dropped so the removed default is looked up again; the
	// warnings are cleared so only what follows is checked.
	AppearanceTemplateList::clearRedirects();
	m_errors.clear();
	// Now the default itself is missing, so the new template takes cms_default's name.
	EXPECT_EQ(fetch("appearance/none.tap")->getName().getStdString(), cms_default);
	EXPECT_EQ(warningTexts(m_errors), (std::vector<std::string>{
		missingWithDefault("<null>", "appearance/none.tap"),
		missingWithoutDefault("<null>", cms_default)}));
}

TEST_F(AppearanceTemplateListTest, redirectsAreReadOnceUntilTheInitializeChainRunsAgain)
{
	write("appearance/moving.apt", redirectFile("appearance/plain.tap"));
	install();
	EXPECT_EQ(fetch("appearance/moving.apt")->getName().getStdString(), "appearance/plain.tap");

	// Rewriting a redirect after it was read changes nothing; the fetch still ends at plain.tap.
	write("appearance/moving.apt", redirectFile("appearance/other.tap"));
	EXPECT_EQ(fetch("appearance/moving.apt")->getName().getStdString(), "appearance/plain.tap");

	// Running the initialize chain again rereads redirects, so the new target is found.
	SetupSharedEngine::runInitializeChainAndCall(nullptr);
	EXPECT_EQ(fetch("appearance/moving.apt")->getName().getStdString(), "appearance/other.tap");
}

TEST_F(AppearanceTemplateListTest, redirectLoopsAndTemplatesNamingThemselvesEndInTheCycleReport)
{
	// Pure redirect cycles: one file naming itself, and a pair that uses both versions.
	write("appearance/self.apt", redirectFile("appearance/self.apt"));
	write("appearance/a.apt", redirectFile("appearance/b.apt"));
	write("appearance/b.apt", redirectFile("appearance/a.apt", "0001"));
	// Container cycles: a container naming itself, two containers naming each other, and a
	// redirect into a container that names the redirect back.
	write("appearance/box.apt", containerFile("appearance/box.apt"));
	write("appearance/state.tcm", containerFile("appearance/outer.apt"));
	write("appearance/outer.apt", containerFile("appearance/state.tcm"));
	write("appearance/into.apt", redirectFile("appearance/holder.tcm"));
	write("appearance/holder.tcm", containerFile("appearance/into.apt"));
	install();
	// The container kind is bound only after install, and before any fetch.
	bindContainer();

	struct Case
	{
		char const * name;
		// The chain the report prints, from the fetched name round to where it repeats.
		char const * chain;
	};
	Case const cases[] = {
		{"appearance/self.apt", "appearance/self.apt -> appearance/self.apt"},
		{"appearance/a.apt", "appearance/a.apt -> appearance/b.apt -> appearance/a.apt"},
		{"appearance/box.apt", "appearance/box.apt -> appearance/box.apt"},
		{"appearance/state.tcm", "appearance/state.tcm -> appearance/outer.apt -> appearance/state.tcm"},
		{"appearance/into.apt", "appearance/into.apt -> appearance/holder.tcm -> appearance/into.apt"},
	};
	for (Case const & c : cases)
	{
		EXPECT_FATAL(fetch(c.name), std::string("ResourceList::AutoFetch: ") + c.name + " refers back to itself through AppearanceTemplateList: " + c.chain);
		// Each fatal fetch must still unwind the fetch depth to zero.
		EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0) << c.name;
	}

	// A chain longer than the fetch stack ends in its depth report.
	int const length = ResourceList::AutoFetch::getMaximumDepth() + 10;
	for (int i = 0; i < length; ++i)
		write("appearance/deep" + std::to_string(i) + ".apt", redirectFile(i + 1 < length ? "appearance/deep" + std::to_string(i + 1) + ".apt" : "appearance/plain.tap"));
	EXPECT_FATAL(fetch("appearance/deep0.apt"), "ResourceList::AutoFetch: Out of fileName handles.  Increase ResourceListNamespace::ms_maximumNumberOfFileNames (256)");
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);
}

TEST_F(AppearanceTemplateListTest, anUnreadableRedirectFailsAsAnUnreadableTemplateDoes)
{
	write("appearance/garbage.apt", "not a data file");
	write("appearance/garbage.tap", "not a data file");
	install();
	// Unreadable bytes give the same invalid-format fatal whether the name is read as a redirect
	// or as a template.
	EXPECT_FATAL(fetch("appearance/garbage.apt"), "AppearanceTemplateList::fetch: file resource appearance/garbage.apt exists but has an invalid format!");
	EXPECT_FATAL(fetch("appearance/garbage.tap"), "AppearanceTemplateList::fetch: file resource appearance/garbage.tap exists but has an invalid format!");
}

TEST_F(AppearanceTemplateListTest, bindingsAreCheckedAndTheirSwitchesReadAfreshAtEachBinding)
{
	// Before install, fetch is fatal, the filter is empty and render is reported on for the test
	// tag.
	EXPECT_FATAL(fetch("appearance/plain.tap"), "not installed");
	EXPECT_EQ(AppearanceTemplateList::getFileSelectionFilter(), "");
	EXPECT_TRUE(AppearanceTemplateList::isRenderEnabled(SharedFormTestAppearanceTemplate::cms_tag));

	// The configuration turns the test kind's render switch off.
	install("[SharedEngine/AppearanceTemplateList/render]\nTestAppearanceTemplate=false\n");
	Tag const tag = SharedFormTestAppearanceTemplate::cms_tag;
	// Binding a tag twice, binding with a null create function and removing an unbound tag are
	// each fatal; the failed null binding leaves no render flag behind.
	EXPECT_FATAL(SharedFormTestAppearanceTemplate::bind(), "AppearanceTemplateList: Tag TAPP is already bound");
	EXPECT_FATAL(AppearanceTemplateList::assignBinding(makeTag("TNUL"), "NullTemplate", "null", nullptr), "createFunction is null");
	EXPECT_FATAL(AppearanceTemplateList::removeBinding(makeTag("TNUL")), "AppearanceTemplateList: Tag TNUL is not bound");
	EXPECT_EQ(findFlag("SharedEngine/AppearanceTemplateList/render/NullTemplate"), -1);

	// The configured switch holds once bound, debugRender stays on, and a tag with no kind reports
	// render on.
	EXPECT_FALSE(AppearanceTemplateList::isRenderEnabled(tag));
	EXPECT_TRUE(AppearanceTemplateList::isDebugRenderEnabled(tag));
	EXPECT_TRUE(AppearanceTemplateList::isRenderEnabled(makeTag("NONE"))) << "a tag without a kind";
	// The switches are flags read at each query, so setting them takes effect at once.
	setFlag("SharedEngine/AppearanceTemplateList/render/TestAppearanceTemplate", true);
	setFlag("SharedEngine/AppearanceTemplateList/debugRender/TestAppearanceTemplate", false);
	EXPECT_TRUE(AppearanceTemplateList::isRenderEnabled(tag));
	EXPECT_FALSE(AppearanceTemplateList::isDebugRenderEnabled(tag));

	// Removing the binding deletes both flags, so render reads as on again and TAPP files can no
	// longer load.
	AppearanceTemplateList::removeBinding(tag);
	EXPECT_EQ(findFlag("SharedEngine/AppearanceTemplateList/render/TestAppearanceTemplate"), -1);
	EXPECT_EQ(findFlag("SharedEngine/AppearanceTemplateList/debugRender/TestAppearanceTemplate"), -1);
	EXPECT_TRUE(AppearanceTemplateList::isRenderEnabled(tag));
	EXPECT_FATAL(fetch("appearance/plain.tap"), "AppearanceTemplateList: found file appearance/plain.tap with unknown tag binding TAPP");

	// Binding again reads the configuration afresh, so render is off again rather than the true it
	// was set to before removal.
	SharedFormTestAppearanceTemplate::bind();
	EXPECT_FALSE(AppearanceTemplateList::isRenderEnabled(tag));
	EXPECT_TRUE(AppearanceTemplateList::isDebugRenderEnabled(tag));
	EXPECT_NE(fetch("appearance/plain.tap"), nullptr);
}

TEST_F(AppearanceTemplateListTest, theFileSelectionFilterListsTheKindsInTagOrder)
{
	install();
	// With the three kinds that install bound removed, the filter is empty.
	AppearanceTemplateList::removeBinding(SharedFormTestAppearanceTemplate::cms_tag);
	AppearanceTemplateList::removeBinding(CompositeAppearanceTemplate::cms_tag);
	AppearanceTemplateList::removeBinding(StateAppearanceTemplate::cms_tag);
	EXPECT_EQ(AppearanceTemplateList::getFileSelectionFilter(), "");

	struct Kind
	{
		Tag tag;
		char const * className;
		char const * kindName;
	};
	// Bound in an order unlike the filter's, each with the test create function.
	Kind const kinds[] = {
		{makeTag("CMPA"), "CompositeAppearanceTemplate", "composite"},
		{makeTag("STAA"), "StateAppearanceTemplate", "state"},
		{makeTag("CMSH"), "CustomizableMeshAppearanceTemplate", "customizablemesh"},
		{makeTag("MESH"), "MeshAppearanceTemplate", "mesh"},
		{makeTag("SAT "), "SkeletalAppearanceTemplate", "skeletal"},
		{makeTag("PART"), "ParticleAppearanceTemplate", "particle"},
		{makeTag("QUAT"), "QualityAppearanceTemplate", "quality"},
	};
	for (Kind const & kind : kinds)
		AppearanceTemplateList::assignBinding(kind.tag, kind.className, kind.kindName, SharedFormTestAppearanceTemplate::create);
	// "appearance" comes first, then the kind names; their order matches sorting the tags by their
	// characters read from last to first, so "SAT " (ending in a space) leads and "PART" comes
	// last.
	EXPECT_EQ(AppearanceTemplateList::getFileSelectionFilter(), "appearance|skeletal|state|composite|mesh|customizablemesh|quality|particle");
	// Each binding creates a render flag and a debugRender flag under its class name.
	for (Kind const & kind : kinds)
	{
		EXPECT_GE(findFlag(std::string("SharedEngine/AppearanceTemplateList/render/") + kind.className), 0) << kind.className;
		EXPECT_GE(findFlag(std::string("SharedEngine/AppearanceTemplateList/debugRender/") + kind.className), 0) << kind.className;
	}
}
