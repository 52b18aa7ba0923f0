/*
 * Tests object templates end to end. A template is loaded from the version 0003 layout with its
 * appearance, hardpoint map, property forms and child records, used to make objects, and saved
 * back as the same layout. The list caches templates by file name. Helpers build the trees:
 * transformFloats and hardpoint write labelled transforms, childRecord writes one CHLD record,
 * makeParent the full layout save must reproduce, and makeTemplate a template of value properties
 * only. Other cases cover client-only state set by registered server tags, duplicate tags, default
 * files per extension, malformed input, self-reaching trees brought in by a reload, the cap on
 * objects per creation, validation, change events and what an engine install brings.
 */
#include "ObjectTemplateTestKit.h"

#include "shared/appearance/HardpointMap.h"
#include "shared/core/Exception.h"
#include "shared/data/ObjectTemplateValidator.h"
#include "shared/data/XmlDataFileWriter.h"
#include "shared/math/Vector.h"
#include "shared/object/ObjectTemplateForm.h"
#include "shared/object/ObjectTemplateFormList.h"
#include "shared/objectAction/ObjectActionFactory.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/objectPrerequisite/ObjectTemplateObjectPrerequisite.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <cmath>

using namespace ObjectTemplateTestKitNamespace;

namespace ObjectTemplateTestNamespace
{
	// Twelve floats: position, then the axes i, j and k, named as the engine names them.
	DataFileBuilder & transformFloats(DataFileBuilder & tree, std::string const & name, Vector const & position)
	{
		float const values[12] = {position.x, position.y, position.z, 1, 0, 0, 0, 1, 0, 0, 0, 1};
		char const * const members[4] = {".position", ".i", ".j", ".k"};
		char const * const axes[3] = {".x", ".y", ".z"};
		for (int i = 0; i < 12; ++i)
		{
			// i / 3 picks the member and i % 3 the axis; for example, i = 7 gives name.j.y, which
			// holds the identity's 1.
			std::string const field = name + members[i / 3] + axes[i % 3];
			tree.f32(values[i], field.c_str());
		}
		return tree;
	}

	// One hardpoint record: type byte, name, then the transform labelled "transform" as the writer
	// labels it.
	DataFileBuilder & hardpoint(DataFileBuilder & tree, int8 const type, std::string const & name, Vector const & position)
	{
		tree.i8(type, "type (0=shared, 1=client, 2=server)").str(name, "name");
		return transformFloats(tree, "transform", position);
	}

	// Writes a CHLD 0000 record. CLNT and OBJT are always written, HPNT only for a non-empty
	// hardpoint name and OFFS only when offset is non-null, and both forms are closed before
	// returning.
	DataFileBuilder & childRecord(DataFileBuilder & tree, int8 const clientOnly, std::string const & objectTemplate, std::string const & hardpointName, Vector const * offset)
	{
		tree.form("CHLD").form("0000")
			.chunk("CLNT").i8(clientOnly, "clientOnly").end()
			.chunk("OBJT").str(objectTemplate, "objectTemplate").end();
		if (!hardpointName.empty())
			tree.chunk("HPNT").str(hardpointName, "hardpointName").end();
		if (offset)
		{
			tree.chunk("OFFS");
			transformFloats(tree, "offset", *offset).end();
		}
		return tree.end().end();
	}

	// The parent of the main test, in the layout that save writes.
	DataFileBuilder makeParent()
	{
		Vector const offset(5.0f, 0.0f, 0.0f);
		DataFileBuilder tree;
		// Block order matters for the save comparison: APPR, then HDPT with its hardpoint map,
		// then PROP, then the child records.
		tree.form("OBJT").form("0003")
			.chunk("APPR").i8(1, "clientOnlyAppearanceTemplate").str("appearance/crate.tap", "appearanceTemplate").end()
			.form("HDPT").form("HPMP").form("0002").chunk("DATA").i32(2);
		hardpoint(tree, 0, "muzzle", Vector(0.0f, 1.0f, 2.0f));
		hardpoint(tree, 1, "seat", Vector(3.0f, 0.0f, 0.0f));
		tree.end().end().end().end()
			.form("PROP");
		valueForm(tree, cms_alphaTag, 1);
		// The second property is a NAME form that refers to a property template file rather than
		// embedding one.
		tree.form("NAME").chunk("DATA").str("property/beta.prp", "propertyTemplate").end().end();
		valueForm(tree, cms_gammaTag, 3);
		tree.end();
		// One child sits on the muzzle hardpoint and one is placed by its offset alone; both are
		// client-only.
		childRecord(tree, 1, "object/child.obt", "muzzle", nullptr);
		childRecord(tree, 1, "object/child.obt", "", &offset);
		return tree.end().end();
	}

	DataFileBuilder makeTemplate(std::vector<std::pair<char const *, int32>> const & properties)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003").form("PROP");
		for (auto const & property : properties)
			valueForm(tree, property.first, property.second);
		return tree.end().end().end();
	}

	// Captures what save writes into a builder tree, so it can be compared through describe.
	DataFileBuilder saved(ObjectTemplate const & objectTemplate)
	{
		DataFileBuilderWriter writer;
		objectTemplate.save(writer);
		return writer.getTree();
	}

	void expectNear(Vector const & actual, Vector const & expected)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-5f);
		EXPECT_NEAR(actual.y, expected.y, 1e-5f);
		EXPECT_NEAR(actual.z, expected.z, 1e-5f);
	}

	// Loading refuses a template that reaches itself, but a reload can still bring one in: the
	// template is loaded plain, then its file names itself as its child and it is reloaded.
	template <typename WriteFile>
	std::shared_ptr<ObjectTemplate> loadReachingItself(std::string const & fileName, WriteFile const & writeFile)
	{
		writeFile(fileName, makeTemplate({{cms_alphaTag, 1}}));
		// fetchMutable gives a template the test may reload. The first write has no child, so this
		// load succeeds.
		std::shared_ptr<ObjectTemplate> const loop = ObjectTemplateList::fetchMutable(CrcString(fileName));
		DataFileBuilder looped;
		looped.form("OBJT").form("0003");
		childRecord(looped, 1, fileName, "", nullptr).end().end();
		writeFile(fileName, looped);
		// Rereads the file, which now names itself as a child, into the same template object.
		loop->reloadAndNotify();
		return loop;
	}

	// Counts the object and every descendant, depth first; a bare object counts 1.
	int countObjects(Object const & object)
	{
		int count = 1;
		for (int i = 0; i < object.getNumberOfChildObjects(); ++i)
			count += countObjects(*object.getChildObject(i));
		return count;
	}

	// Records the name of each template handed to the installed validator, so a test can see it
	// was called and for which template.
	class CountingValidator : public ObjectTemplateValidator::Implementation
	{
	public:
		void validate(ObjectTemplate const & objectTemplate) override { names.push_back(objectTemplate.getName().getStdString()); }
		std::vector<std::string> names;
	};
}

using namespace ObjectTemplateTestNamespace;

// ======================================================================

TEST_F(ObjectTemplateTest, aWrittenTemplateMakesItsPartsInFileOrderPlacesItsChildAndSavesItsOwnLayout)
{
	m_kit.writeFile("appearance/crate.tap", appearanceFile("crate"));
	m_kit.writeFile("property/beta.prp", valueFile(cms_betaTag, 2));
	writeFile("object/child.obt", makeTemplate({{cms_alphaTag, 10}}));
	DataFileBuilder const parentLayout = makeParent();
	writeFile("object/parent.obt", parentLayout);

	std::shared_ptr<Object> const object = ObjectTemplateList::createObject(CrcString("object/parent.obt"));
	ASSERT_NE(object, nullptr);
	// The appearance, the properties in file order, then each child made whole, depth first.
	EXPECT_EQ(creations(), (std::vector<std::string>{"appearance crate", "AlphaPropertyTemplate 1", "BetaPropertyTemplate 2", "GammaPropertyTemplate 3", "AlphaPropertyTemplate 10", "AlphaPropertyTemplate 10"}));
	// The NAME reference still makes a property, giving three, and both child records make a
	// child.
	EXPECT_NE(object->getAppearance(), nullptr);
	EXPECT_EQ(object->getNumberOfProperties(), 3);
	ASSERT_EQ(object->getNumberOfChildObjects(), 2);

	std::shared_ptr<ObjectTemplate const> const parent = ObjectTemplateList::fetch(CrcString("object/parent.obt"));
	EXPECT_EQ(object->getObjectTemplate(), parent);
	// The "NAME" reference is the very template cached under its file; the embedded ones are the parent's own.
	EXPECT_EQ(parent->getBasePropertyTemplate(1), PropertyTemplateList::fetch(CrcString("property/beta.prp")));
	EXPECT_EQ(parent->getBasePropertyTemplate(0)->getName().getStdString(), "object/parent.obt <embedded from>");

	object->addToWorld();
	// The children land exactly on the muzzle hardpoint's position (0, 1, 2) and on the offset (5,
	// 0, 0), so the parent's own transform adds nothing here.
	expectNear(object->getChildObject(0)->getPosition_w(), Vector(0.0f, 1.0f, 2.0f));
	expectNear(object->getChildObject(1)->getPosition_w(), Vector(5.0f, 0.0f, 0.0f));
	// seat is a client hardpoint and is still found; a name not in the map gives null.
	ASSERT_NE(parent->getHardpointTransform(CrcString("seat")), nullptr);
	EXPECT_EQ(parent->getHardpointTransform(CrcString("nowhere")), nullptr);
	object->removeFromWorld();

	// Saved, the template writes the layout it was read from, and reads back equal from IFF and XML.
	DataFileBuilder const written = saved(*parent);
	EXPECT_EQ(written.describe(), parentLayout.describe());

	// The XML writer's printed text is stored as a file and read like the IFF copy, and each must
	// save to the original layout.
	XmlDataFileWriter xmlWriter("object/saved_xml.obt");
	parent->save(xmlWriter);
	std::string xml;
	xmlWriter.print(xml);
	m_kit.writeFile("object/saved_xml.obt", xml);
	m_kit.writeFile("object/saved_iff.obt", written.toIff());
	for (char const * const name : {"object/saved_xml.obt", "object/saved_iff.obt"})
	{
		std::shared_ptr<ObjectTemplate const> const readBack = ObjectTemplateList::fetch(CrcString(name));
		EXPECT_EQ(saved(*readBack).describe(), parentLayout.describe()) << name;
	}
}

TEST_F(ObjectTemplateTest, aTemplateWithoutBlocksMakesABareObjectAndSavesAnEmptyPropertyForm)
{
	writeFile("object/bare.obt", DataFileBuilder().form("OBJT").form("0003").end().end());
	std::shared_ptr<ObjectTemplate const> const bare = ObjectTemplateList::fetch(CrcString("object/bare.obt"));
	std::shared_ptr<Object> const object = bare->createObject();
	EXPECT_EQ(object->getAppearance(), nullptr);
	EXPECT_EQ(object->getNumberOfProperties(), 0);
	EXPECT_EQ(object->getNumberOfChildObjects(), 0);

	bare->validate();
	EXPECT_TRUE(m_errors.warnings().empty());
	// Even a template with no blocks saves an empty PROP form.
	EXPECT_EQ(saved(*bare).describe(), DataFileBuilder().form("OBJT").form("0003").form("PROP").end().end().end().describe());
}

TEST_F(ObjectTemplateTest, childRecordsKeepTheHardpointOverTheOffsetAndSaveTheTreesClientOnlyState)
{
	writeFile("object/leaf.obt", makeTemplate({{cms_alphaTag, 1}}));
	Vector const offset(1.0f, 2.0f, 3.0f);
	DataFileBuilder tree;
	tree.form("OBJT").form("0003");
	// Both a hardpoint and an offset, stored client-only 0.
	tree.form("CHLD").form("0000").chunk("CLNT").i8(0).end().chunk("OBJT").str("object/leaf.obt").end()
		.chunk("HPNT").str("grip").end().chunk("OFFS");
	transformFloats(tree, "offset", offset).end().end().end();
	tree.end().end();
	writeFile("object/holder.obt", tree);

	std::shared_ptr<ObjectTemplate const> const holder = ObjectTemplateList::fetch(CrcString("object/holder.obt"));
	ASSERT_EQ(holder->getNumberOfChildObjects(), 1);
	ObjectTemplate::ChildObjectData const & child = holder->getChildObject(0);
	EXPECT_FALSE(child.isClientOnly());
	// With both present, the hardpoint is kept and the offset dropped at load, so getOffset is
	// null.
	EXPECT_EQ(child.getOffset(), nullptr);
	EXPECT_EQ(child.getHardpointName().getStdString(), "grip");
	EXPECT_EQ(child.getObjectTemplate(), ObjectTemplateList::fetch(CrcString("object/leaf.obt")));

	// No kind is a server kind, so the tree is client-only: validation warns and save writes 1.
	child.validate(holder->getName());
	EXPECT_TRUE(m_errors.hasWarningContaining("object/holder.obt: child object/leaf.obt client only state (0) does not match expected."));

	DataFileBuilder expected;
	expected.form("OBJT").form("0003").form("PROP").end();
	// Save writes the computed client-only 1, the hardpoint, and no OFFS chunk.
	childRecord(expected, 1, "object/leaf.obt", "grip", nullptr);
	expected.end().end();
	EXPECT_EQ(saved(*holder).describe(), expected.describe());
}

TEST_F(ObjectTemplateTest, serverPropertyKindsMakeATemplateTreeServerSide)
{
	writeFile("object/plain.obt", makeTemplate({{cms_alphaTag, 1}}));
	writeFile("object/spawner.obt", makeTemplate({{cms_gammaTag, 1}}));
	DataFileBuilder parent;
	parent.form("OBJT").form("0003");
	childRecord(parent, 1, "object/plain.obt", "", nullptr);
	childRecord(parent, 0, "object/spawner.obt", "", nullptr);
	parent.end().end();
	writeFile("object/camp.obt", parent);

	// Before any tag is registered as a server kind, the whole tree counts as client-only,
	// whatever the records store.
	EXPECT_TRUE(ObjectTemplate::isClientOnly(CrcString("object/camp.obt")));
	// Registering gamma makes spawner server side, and camp with it, since camp holds spawner as a
	// child; plain stays client-only.
	ObjectTemplate::registerServerPropertyTag(tagFromText(cms_gammaTag));
	EXPECT_TRUE(ObjectTemplate::isClientOnly(CrcString("object/plain.obt")));
	EXPECT_FALSE(ObjectTemplate::isClientOnly(CrcString("object/spawner.obt")));
	EXPECT_FALSE(ObjectTemplate::isClientOnly(CrcString("object/camp.obt")));

	// Both stored states now match.
	std::shared_ptr<ObjectTemplate const> const camp = ObjectTemplateList::fetch(CrcString("object/camp.obt"));
	// camp's records store 1 for plain and 0 for spawner, which now match the computed states, so
	// no warning.
	for (int i = 0; i < camp->getNumberOfChildObjects(); ++i)
		camp->getChildObject(i).validate(camp->getName());
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ObjectTemplateTest, theServerPropertyKindsGoWithTheEngine)
{
	writeFile("object/spawner.obt", makeTemplate({{cms_gammaTag, 1}}));
	ObjectTemplate::registerServerPropertyTag(tagFromText(cms_gammaTag));
	EXPECT_FALSE(ObjectTemplate::isClientOnly(CrcString("object/spawner.obt")));

	// Installed again, nothing has registered the kind.
	SetupSharedEngine::remove();
	// A fresh install holds no registered server tags. Gamma's binding is assigned again, so the
	// only thing missing is the registration.
	m_kit.installEngine();
	PropertyTemplateList::assignBinding(tagFromText(cms_gammaTag), cms_gammaName, nullptr, createValueTemplate<cms_gammaTag, cms_gammaTag, cms_gammaName>, false);
	EXPECT_TRUE(ObjectTemplate::isClientOnly(CrcString("object/spawner.obt")));
}

TEST_F(ObjectTemplateTest, duplicateBaseTagsWarnOnceAndBothMakeTheirProperty)
{
	// Alpha appears twice, with delta between them.
	writeFile("object/twice.obt", makeTemplate({{cms_alphaTag, 1}, {cms_deltaTag, 2}, {cms_alphaTag, -1}}));
	std::shared_ptr<ObjectTemplate const> const twice = ObjectTemplateList::fetch(CrcString("object/twice.obt"));
	EXPECT_EQ(m_errors.warnings().size(), 3u);
	EXPECT_TRUE(m_errors.hasWarningContaining("ObjectTemplate::load[object/twice.obt]: found duplicate base property tag [TALF] (existing=[TALF, AlphaPropertyTemplate], new=[TDEL, DeltaPropertyTemplate])"));
	// All three records stay as base property templates.
	EXPECT_EQ(twice->getNumberOfBasePropertyTemplates(), 3);
	EXPECT_TRUE(twice->hasBasePropertyTag(tagFromText(cms_alphaTag)));
	EXPECT_FALSE(twice->hasBasePropertyTag(tagFromText(cms_deltaTag)));
	EXPECT_EQ(twice->getPropertyTemplate(tagFromText(cms_deltaTag)), twice->getBasePropertyTemplate(1));

	// The third makes no property and is skipped without a report.
	m_errors.clear();
	std::shared_ptr<Object> const object = twice->createObject();
	EXPECT_EQ(object->getNumberOfProperties(), 2);
	// creations lists all three records, so the second alpha was still asked to create before
	// being left out of the object.
	EXPECT_EQ(creations(), (std::vector<std::string>{"AlphaPropertyTemplate 1", "DeltaPropertyTemplate 2", "AlphaPropertyTemplate -1"}));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ObjectTemplateTest, missingFilesFallBackToTheDefaultOfTheirExtension)
{
	m_kit.writeFile("clienteffect/defaultclienteffect.cef", DataFileBuilder().form("OBJT").form("0003").form("PROP").end().end().end().toIff());
	// Binds tag TCEF to the cef extension with its default file, which must already exist; the
	// later fatal for clienteffect/none.cex shows this.
	ObjectTemplateList::assignBinding(makeTag("TCEF"), ObjectTemplate::create, "cef", CrcString("clienteffect/defaultclienteffect.cef"));
	EXPECT_EQ(ObjectTemplateList::getDefaultFileNameForExtension("cef").getStdString(), "clienteffect/defaultclienteffect.cef");
	// An extension with no binding reports the default object template's name.
	EXPECT_EQ(ObjectTemplateList::getDefaultFileNameForExtension("xyz").getStdString(), "object/defaultobject.obt");

	// A file that is missing loads the default of its extension in its place.
	std::shared_ptr<ObjectTemplate const> const missingEffect = ObjectTemplateList::fetch(CrcString("clienteffect/gone.cef"));
	EXPECT_EQ(missingEffect->getFileName().getStdString(), "clienteffect/defaultclienteffect.cef");

	std::shared_ptr<ObjectTemplate const> const missingObject = ObjectTemplateList::fetch(CrcString("object/gone.obt"));
	EXPECT_EQ(missingObject->getFileName().getStdString(), "object/defaultobject.obt");
	// getFileName gives the file actually read and getName the name asked for.
	EXPECT_EQ(missingObject->getName().getStdString(), "object/gone.obt");
	EXPECT_FALSE(m_errors.warnings().empty());

	// An object made in place of the missing file still answers to the name asked for.
	std::shared_ptr<Object> const object = ObjectTemplateList::createObject(CrcString("object/gone.obt"));
	// The prerequisite matches the asked-for name, not the default's file, and a bare Object made
	// from no template fails it.
	std::shared_ptr<ObjectTemplateObjectPrerequisite> const madeFrom = std::make_shared<ObjectTemplateObjectPrerequisite>();
	madeFrom->setObjectTemplateName(CrcString("object/gone.obt"));
	EXPECT_TRUE(madeFrom->isSatisfied(*object));
	madeFrom->setObjectTemplateName(CrcString("object/defaultobject.obt"));
	EXPECT_FALSE(madeFrom->isSatisfied(*object));
	EXPECT_FALSE(madeFrom->isSatisfied(Object()));

	// Fetching with an unbound extension is fatal, unlike getDefaultFileNameForExtension, which
	// falls back.
	EXPECT_FATAL(ObjectTemplateList::fetch(CrcString("object/gone.xyz")), "ObjectTemplateList::fetch(object/gone.xyz): extension xyz not in default extension map");
	// An extension binds to one tag only, a default file must exist, and removing a tag that is
	// not bound is fatal.
	EXPECT_FATAL(ObjectTemplateList::assignBinding(makeTag("TCE2"), ObjectTemplate::create, "cef", CrcString("clienteffect/defaultclienteffect.cef")), "ObjectTemplateList::assignBinding: extension cef is already registered for tag TCE2");
	EXPECT_FATAL(ObjectTemplateList::assignBinding(makeTag("TCE3"), ObjectTemplate::create, "cex", CrcString("clienteffect/none.cex")), "ObjectTemplateList::assignBinding: clienteffect/none.cex does not exist as a default asset for extension cex");
	ObjectTemplateList::removeBinding(makeTag("TCEF"));
	EXPECT_FATAL(ObjectTemplateList::removeBinding(makeTag("TCEF")), "ObjectTemplateList: Tag TCEF is not bound");
}

TEST_F(ObjectTemplateTest, malformedTemplatesAreFatal)
{
	// Only template version 0003 is read.
	writeFile("object/old.obt", DataFileBuilder().form("OBJT").form("0002").end().end());
	EXPECT_FATAL(ObjectTemplateList::fetch(CrcString("object/old.obt")), "unknown version tag 0002");

	DataFileBuilder oldChild;
	// Child records accept only version 0000.
	oldChild.form("OBJT").form("0003").form("CHLD").form("0001").end().end().end().end();
	writeFile("object/oldchild.obt", oldChild);
	EXPECT_FATAL(ObjectTemplateList::fetch(CrcString("object/oldchild.obt")), "unknown version tag 0001");

	DataFileBuilder nothingInTheRecord;
	// A record with neither CLNT nor OBJT throws a format error rather than a fatal report.
	nothingInTheRecord.form("OBJT").form("0003").form("CHLD").form("0000").end().end().end().end();
	writeFile("object/emptychild.obt", nothingInTheRecord);
	EXPECT_THROW(ObjectTemplateList::fetch(CrcString("object/emptychild.obt")), FormatErrorException);

	// A kind that makes no template leaves nothing to make objects from.
	struct NoTemplate
	{
		static std::shared_ptr<ObjectTemplate> create(CrcString const &, DataFileReadInterface & reader)
		{
			// Consumes the form as a real factory would, then hands back no template.
			reader.enterForm(makeTag("TNUL"));
			reader.exitForm();
			return std::shared_ptr<ObjectTemplate>();
		}
	};
	m_kit.writeFile("object/nothing.nul", DataFileBuilder().form("TNUL").end().toIff());
	ObjectTemplateList::assignBinding(makeTag("TNUL"), NoTemplate::create, "nul", CrcString("object/nothing.nul"));
	// A factory that returns null makes createObject report the file as not found.
	EXPECT_FATAL(ObjectTemplateList::createObject(CrcString("object/nothing.nul")), "ObjectTemplateList: [object/nothing.nul] not found");
}

TEST(ObjectTemplateListNotInstalled, everyOperationIsFatal)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(ObjectTemplateList::fetch(CrcString("object/a.obt")), "not installed");
	EXPECT_FATAL(ObjectTemplateList::createObject(CrcString("object/a.obt")), "not installed");
	EXPECT_FATAL(ObjectTemplateList::getDefaultObjectTemplateName(), "not installed");
	// A template no shared pointer owns cannot hand itself to its objects.
	ObjectTemplate const unowned(CrcString("object/unowned.obt"));
	EXPECT_THROW(unowned.createObject(), std::bad_weak_ptr);
}

TEST_F(ObjectTemplateTest, templatesThatReachThemselvesEndInAReport)
{
	// Loading refuses the cycle outright.
	DataFileBuilder first;
	first.form("OBJT").form("0003");
	childRecord(first, 1, "object/second.obt", "", nullptr).end().end();
	DataFileBuilder second;
	second.form("OBJT").form("0003");
	childRecord(second, 1, "object/first.obt", "", nullptr).end().end();
	writeFile("object/first.obt", first);
	writeFile("object/second.obt", second);
	// The message lists each file in the chain, from the first around to itself.
	EXPECT_FATAL(ObjectTemplateList::fetch(CrcString("object/first.obt")), "object/first.obt -> object/second.obt -> object/first.obt");

	// A reload can still bring one in: the template file now names itself as its child.
	std::shared_ptr<ObjectTemplate> const loop = loadReachingItself("object/loop.obt", [this](std::string const & name, DataFileBuilder const & tree) { writeFile(name, tree); });
	ASSERT_EQ(loop->getNumberOfChildObjects(), 1);
	// The child resolves to the very template that holds it.
	EXPECT_EQ(loop->getChildObject(0).getObjectTemplate(), loop);

	// createObject refuses a tree that reaches itself, fatally, naming the chain.
	EXPECT_FATAL(loop->createObject(), "ObjectTemplate::createObject: object/loop.obt reaches itself through its child objects: object/loop.obt -> object/loop.obt");
	ObjectTemplate::registerServerPropertyTag(tagFromText(cms_gammaTag));
	// isClientOnly does not fail on the loop: it warns and still reports client-only.
	EXPECT_TRUE(ObjectTemplate::isClientOnly(CrcString("object/loop.obt")));
	EXPECT_TRUE(m_errors.hasWarningContaining("ObjectTemplate::isClientOnly: object/loop.obt reaches itself through its child objects"));
	// The loop must be broken by hand, or the template would keep itself alive.
	writeFile("object/loop.obt", makeTemplate({}));
	loop->reload();
}

TEST_F(ObjectTemplateTest, aTemplateWhoseChildrenFanOutMakesABoundedNumberOfObjects)
{
	// Five levels of eight children each would make 37,449 objects from five small files.
	for (int level = 0; level < 5; ++level)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		// level < 4 gives fan4 no children, so the last level of templates ends the tree.
		for (int i = 0; level < 4 && i < 8; ++i)
			childRecord(tree, 1, "object/fan" + std::to_string(level + 1) + ".obt", "", nullptr);
		writeFile("object/fan" + std::to_string(level) + ".obt", tree.end().end());
	}
	DataFileBuilder small;
	small.form("OBJT").form("0003");
	for (int i = 0; i < 3; ++i)
		childRecord(small, 1, "object/fan3.obt", "", nullptr);
	writeFile("object/small.obt", small.end().end());

	std::shared_ptr<Object> const fan = ObjectTemplateList::createObject(CrcString("object/fan0.obt"));
	// Creation stops at 4096 objects and warns once, naming that limit.
	EXPECT_EQ(countObjects(*fan), 4096);
	EXPECT_EQ(m_errors.countWarningsContaining("ObjectTemplate::createObject(object/fan0.obt): made 4096 objects, the most one creation may make"), 1u);

	// The count is per creation: a template of ordinary size made next makes every object.
	m_errors.clear();
	std::shared_ptr<Object> const other = ObjectTemplateList::createObject(CrcString("object/small.obt"));
	// Each fan3 brings itself and its eight childless fan4 children, 9 objects, so three of them
	// plus small make 28, well under the limit.
	EXPECT_EQ(countObjects(*other), 1 + 3 * 9);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ObjectTemplateTest, askingWhetherATreeIsClientOnlyAsksEachTemplateOnce)
{
	// Eight children that each have eight children reach the bottom template 64 ways; a
	// bottom template that reaches itself (brought in by a reload) warns each time it is
	// asked, so the warnings count the times it was asked.
	std::shared_ptr<ObjectTemplate> const loop = loadReachingItself("object/loop.obt", [this](std::string const & name, DataFileBuilder const & tree) { writeFile(name, tree); });
	for (int level = 0; level < 2; ++level)
	{
		DataFileBuilder tree;
		tree.form("OBJT").form("0003");
		for (int i = 0; i < 8; ++i)
			childRecord(tree, 1, level == 0 ? "object/middle.obt" : "object/loop.obt", "", nullptr);
		writeFile(level == 0 ? "object/top.obt" : "object/middle.obt", tree.end().end());
	}
	std::shared_ptr<ObjectTemplate const> const top = ObjectTemplateList::fetch(CrcString("object/top.obt"));
	ObjectTemplate::registerServerPropertyTag(tagFromText(cms_gammaTag));

	// Within one question the loop template is asked once, though it is reached 64 ways, so there
	// is one warning.
	EXPECT_TRUE(ObjectTemplate::isClientOnly(CrcString("object/top.obt")));
	EXPECT_EQ(m_errors.countWarningsContaining("object/loop.obt reaches itself"), 1u);
	// The next question asks afresh.
	EXPECT_TRUE(ObjectTemplate::isClientOnly(CrcString("object/top.obt")));
	EXPECT_EQ(m_errors.countWarningsContaining("object/loop.obt reaches itself"), 2u);

	writeFile("object/loop.obt", makeTemplate({}));
	// Rewritten without the child and reloaded, which ends the self-reference.
	loop->reload();
}

TEST_F(ObjectTemplateTest, validationChecksPropertiesChildrenFormAndTheInstalledValidatorThenMakesAnObject)
{
	std::shared_ptr<CountingValidator> const validator = std::make_shared<CountingValidator>();
	// The validator stays installed until the empty implementation replaces it at the end.
	ObjectTemplateValidator::install(validator);
	writeFile("object/unchecked.obt", makeTemplate({{cms_alphaTag, 4}}));
	std::shared_ptr<ObjectTemplate const> const unchecked = ObjectTemplateList::fetch(CrcString("object/unchecked.obt"));
	unchecked->validate();
	// A template with no form warns, yet validation goes on to the installed validator and to the
	// trial object.
	EXPECT_TRUE(m_errors.hasWarningContaining("ObjectTemplate::validate(object/unchecked.obt): missing ObjectTemplateForm"));
	EXPECT_EQ(validator->names, std::vector<std::string>{"object/unchecked.obt"});
	// The trial object was made.
	EXPECT_EQ(creations(), std::vector<std::string>{"AlphaPropertyTemplate 4"});
	ObjectTemplateValidator::install(std::shared_ptr<ObjectTemplateValidator::Implementation>());
}

TEST_F(ObjectTemplateTest, propertyTemplatesAddedAndRemovedInCodeNotifyTheTemplate)
{
	writeFile("object/edited.obt", makeTemplate({{cms_alphaTag, 1}}));
	std::shared_ptr<ObjectTemplate> const edited = ObjectTemplateList::fetchMutable(CrcString("object/edited.obt"));
	struct Listener
	{
		void changed() { ++count; }
		int count = 0;
	} listener;
	// The listener counts change events for this template.
	FileResource::getChangedEvent().subscribe(*edited, &listener, &Listener::changed);

	std::shared_ptr<PropertyTemplate const> const gamma = std::make_shared<ValuePropertyTemplate>(CrcString("property/gamma.prp"), tagFromText(cms_gammaTag), tagFromText(cms_gammaTag), cms_gammaName, 9);
	// Adding with false sends no event; adding with true sends one.
	edited->addBasePropertyTemplate(gamma, false);
	EXPECT_EQ(listener.count, 0);
	edited->addBasePropertyTemplate(gamma, true);
	EXPECT_EQ(listener.count, 1);
	// Three base templates: alpha and the two gamma entries.
	EXPECT_EQ(edited->getNumberOfBasePropertyTemplates(), 3);
	// Removing by pointer takes out both gamma entries with one event, leaving alpha.
	edited->removeBasePropertyTemplate(gamma.get());
	EXPECT_EQ(listener.count, 2);
	EXPECT_EQ(edited->getNumberOfBasePropertyTemplates(), 1);
	FileResource::getChangedEvent().unsubscribe(*edited, &listener, &Listener::changed);
}

TEST(ObjectTemplateSetUp, theTemplateActionAndPrerequisiteSystemsComeOnlyWithTheObjectSystems)
{
	ScopedThrowingErrorHandler errors;
	TestDataKit kit;
	SetupSharedEngine::Data data;
	// An install without the object systems leaves templates, forms, actions and prerequisites
	// uninstalled, and each is fatal on use.
	data.installObjectSystems = false;
	kit.installEngine(data);
	EXPECT_FATAL(ObjectTemplateList::fetch(CrcString("object/defaultobject.obt")), "not installed");
	EXPECT_FATAL(ObjectTemplateFormList::fetch(CrcString("form/default_object_template_form.otf")), "not installed");
	EXPECT_FATAL(ObjectActionFactory::createByTag(makeTag("STUB")), "not installed");
	EXPECT_FATAL(ObjectPrerequisiteFactory::createByName("AndObjectPrerequisite"), "not installed");
	SetupSharedEngine::remove();

	// A default install brings them all; the default object template has no base property
	// templates.
	kit.installEngine();
	EXPECT_EQ(ObjectTemplateList::fetch(CrcString("object/defaultobject.obt"))->getNumberOfBasePropertyTemplates(), 0);
	EXPECT_NE(ObjectTemplateFormList::fetch(CrcString("form/default_object_template_form.otf")), nullptr);
	EXPECT_NE(ObjectPrerequisiteFactory::createByName("AndObjectPrerequisite"), nullptr);

	// A second install offers the editor's labels once.
	SetupSharedEngine::remove();
	kit.installEngine();
	// One label each, so a repeated install does not add the labels again.
	ASSERT_EQ(ObjectTemplateForm::getAddLabels().size(), 1u);
	EXPECT_EQ(ObjectTemplateForm::getAddLabels()[0].getStdString(), "add requirement");
	ASSERT_EQ(ObjectTemplateForm::getSelectionLabels().size(), 1u);
	EXPECT_EQ(ObjectTemplateForm::getSelectionLabels()[0].getStdString(), "selection requirement");
	SetupSharedEngine::remove();
}
