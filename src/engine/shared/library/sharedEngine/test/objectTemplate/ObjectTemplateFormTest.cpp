/*
 * Tests object template forms, which set the property kinds an object template must or may carry,
 * the property files it must use and where its appearance may come from. A form can also hold
 * selections of tags that must each be met. FormData describes one form, makeForm lays it out as
 * version 0002 or 0003, and makeObjectTemplate builds a template that names a form. The fixture
 * writes the files, fetches them through ObjectTemplateFormList and ObjectTemplateList, and
 * compares validation warnings with their file-and-line prefix cut off. The cases cover includes,
 * selections, appearance filters, older versions, malformed tags, include cycles and the editor
 * encoding round trip.
 */
#include "ObjectTemplateTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/object/ObjectTemplateForm.h"
#include "shared/object/ObjectTemplateFormList.h"

#include "testSupport/DataEncoderText.h"
#include "testSupport/DataFileBuilderWriter.h"

using namespace ObjectTemplateTestKitNamespace;

namespace ObjectTemplateFormTestNamespace
{
	typedef std::vector<std::string> Texts;

	// One form file as plain data. version defaults to the newest, 0003, each string list becomes
	// one chunk, and each selection becomes one chunk inside REQS.
	struct FormData
	{
		std::string version = "0003";
		std::string filter;
		Texts includes;
		Texts required;
		Texts optional;
		Texts external;
		std::vector<Texts> selections;
	};

	// Writes a chunk named chunk with one labelled string per text. An empty list still writes the
	// empty chunk, so every form built here has all four lists, as a saved form does.
	DataFileBuilder & strings(DataFileBuilder & tree, char const * const chunk, Texts const & texts, char const * const name)
	{
		tree.chunk(chunk);
		for (std::string const & text : texts)
			tree.str(text, name);
		return tree.end();
	}

	DataFileBuilder makeForm(FormData const & data)
	{
		DataFileBuilder tree;
		// DATA holds only the appearance filter; the four string chunks follow it in the order
		// INCL, REQP, OPTP, REQE.
		tree.form("OBTF").form(data.version).chunk("DATA").str(data.filter, "appearanceFilter").end();
		strings(tree, "INCL", data.includes, "include");
		strings(tree, "REQP", data.required, "property tag");
		strings(tree, "OPTP", data.optional, "property tag");
		strings(tree, "REQE", data.external, "property template");
		// Only version 0003 has the REQS form, with one OPTP chunk per selection; leaving it out
		// is how the older layout is built.
		if (data.version == "0003")
		{
			tree.form("REQS");
			for (Texts const & selection : data.selections)
				strings(tree, "OPTP", selection, "property tag");
			tree.end();
		}
		// Closes the version form and then the OBTF form.
		return tree.end().end();
	}

	// An object template with an appearance, a form and embedded property templates.
	DataFileBuilder makeObjectTemplate(std::string const & appearance, std::string const & form, std::vector<std::pair<char const *, int32>> const & properties)
	{
		DataFileBuilder tree;
		// The APPR chunk and the OBTF chunk naming the form are written only for non-empty names,
		// while PROP is always written, even when there are no properties.
		tree.form("OBJT").form("0003");
		if (!appearance.empty())
			tree.chunk("APPR").i8(1).str(appearance).end();
		if (!form.empty())
			tree.chunk("OBTF").str(form).end();
		tree.form("PROP");
		for (auto const & property : properties)
			valueForm(tree, property.first, property.second);
		return tree.end().end().end();
	}

	// Extends the shared object template fixture with helpers that write and fetch a form and that
	// isolate the warnings of one validation.
	class ObjectTemplateFormTest : public ObjectTemplateTest
	{
	protected:
		// The warnings' texts without the file-and-line prefix.
		Texts warnings() const
		{
			Texts texts;
			for (std::string const & warning : m_errors.warnings())
			{
				// Keeps what follows "WARNING ", which is 8 characters long, so texts compare
				// without file and line; a warning without the marker is kept whole.
				size_t const start = warning.find("WARNING ");
				texts.push_back(start == std::string::npos ? warning : warning.substr(start + 8));
			}
			return texts;
		}

		std::shared_ptr<ObjectTemplateForm const> writeAndFetch(std::string const & fileName, FormData const & data)
		{
			// Writes the form file and then fetches it through the form list by the same name.
			writeFile(fileName, makeForm(data));
			return ObjectTemplateFormList::fetch(CrcString(fileName.c_str()));
		}

		// The warnings of validating a template against its form, and nothing else.
		Texts validationWarnings(ObjectTemplate const & objectTemplate)
		{
			// Clears earlier warnings first, because loading the template may already have warned.
			m_errors.clear();
			objectTemplate.getObjectTemplateForm()->validateObjectTemplate(objectTemplate);
			return warnings();
		}
	};
}

using namespace ObjectTemplateFormTestNamespace;

// ======================================================================

TEST_F(ObjectTemplateFormTest, aFormWithAnIncludeAndASelectionGivesExactlyItsWarnings)
{
	m_kit.writeFile("property/beta.prp", valueFile(cms_betaTag, 2));
	m_kit.writeFile("appearance/other/sword.tap", appearanceFile("sword"));
	m_kit.writeFile("appearance/weapon/axe.tap", appearanceFile("axe"));

	FormData base;
	// The base form requires TDEL. Through the include, every template using the weapon form must
	// carry it too.
	base.required = {"TDEL"};
	// A selection of an included form allows its kinds but requires none of them.
	base.selections = {{"TOME"}};
	writeFile("form/base.otf", makeForm(base));

	FormData weapon;
	// Two allowed prefixes, separated by '|'.
	weapon.filter = "appearance/weapon/|appearance/shared/";
	weapon.includes = {"form/base.otf"};
	// Beta must also come from property/beta.prp. The selection {"TALFextra"} reads as alpha,
	// because characters after the fourth are ignored, so the alpha property meets it and only the
	// [TXXA, TXXB] selection stays unmet.
	weapon.required = {"TALF", "TBET"};
	weapon.external = {"property/beta.prp"};
	weapon.selections = {{"TXXA", "TXXB"}, {"TALFextra"}};
	writeFile("form/weapon.otf", makeForm(weapon));

	// Beta is embedded, not the required file; Gamma is allowed nowhere; Delta is missing.
	writeFile("object/sword.obt", makeObjectTemplate("appearance/other/sword.tap", "form/weapon.otf", {{cms_alphaTag, 1}, {cms_betaTag, 2}, {cms_gammaTag, 3}, {cms_omegaTag, 4}}));
	std::shared_ptr<ObjectTemplate const> const sword = ObjectTemplateList::fetch(CrcString("object/sword.obt"));
	ASSERT_NE(sword->getObjectTemplateForm(), nullptr);
	m_errors.clear();
	// The five warnings come in a fixed order: filter, external mismatch, kinds not allowed,
	// missing tags, then unmet selections. Omega draws none, being allowed through the base form's
	// selection.
	sword->validate();
	EXPECT_EQ(warnings(), (Texts{
		"ObjectTemplateForm::validateObjectTemplate(object/sword.obt): Appearance template appearance/other/sword.tap does not come from one of the following locations: appearance/weapon/|appearance/shared/",
		"otf validate (form/weapon.otf): obt (object/sword.obt) has property (object/sword.obt <embedded from>) which does not match required external property (property/beta.prp)",
		"otf validate (form/weapon.otf): obt (object/sword.obt) has property which is not allowed (TGAM:GammaPropertyTemplate:object/sword.obt <embedded from>)",
		"otf validate (form/weapon.otf): obt (object/sword.obt) is missing required property (TDEL)",
		"otf validate (form/weapon.otf): obt (object/sword.obt) is missing required property from selection [TXXA, TXXB]"}));

	// Without the external template, Beta is missed as an external property only; the
	// template that satisfies everything else draws no warning at all.
	writeFile("object/axe.obt", makeObjectTemplate("appearance/weapon/axe.tap", "form/weapon.otf", {{cms_alphaTag, 1}, {cms_deltaTag, 2}, {cms_omegaTag, 3}}));
	std::shared_ptr<ObjectTemplate const> const axe = ObjectTemplateList::fetch(CrcString("object/axe.obt"));
	EXPECT_EQ(validationWarnings(*axe), (Texts{
		"otf validate (form/weapon.otf): obt (object/axe.obt) is missing required external property (TBET:property/beta.prp)",
		"otf validate (form/weapon.otf): obt (object/axe.obt) is missing required property from selection [TXXA, TXXB]"}));
}

TEST_F(ObjectTemplateFormTest, theAppearanceFilterMatchesTheBeginningOfTheName)
{
	struct Case
	{
		char const * filter;
		char const * appearance;
		bool warns;
	};
	// A filter is a '|'-separated list of prefixes, and a prefix found later in the name does not
	// count. An empty piece, from '||', matches everything, and neither an empty appearance nor an
	// empty filter draws a warning.
	std::vector<Case> const cases{
		{"appearance/a/|appearance/b/", "appearance/b/thing.tap", false},
		{"appearance/a/|appearance/b/", "other/appearance/a/thing.tap", true},
		{"appearance/a/||appearance/b/", "anything/at/all.tap", false},
		{"appearance/a/", "", false},
		{"", "anything/at/all.tap", false},
	};
	int index = 0;
	for (Case const & c : cases)
	{
		SCOPED_TRACE(c.filter + std::string(" ") + c.appearance);
		// Only a named appearance gets a file; for the empty case makeObjectTemplate writes no
		// APPR chunk at all.
		if (*c.appearance)
			m_kit.writeFile(c.appearance, appearanceFile("x"));
		// Each case gets its own form and template names, numbered by index, so no case reads
		// another's files.
		std::string const form = "form/filter" + std::to_string(index) + ".otf";
		std::string const obt = "object/filtered" + std::to_string(index) + ".obt";
		++index;
		FormData data;
		data.filter = c.filter;
		writeFile(form, makeForm(data));
		writeFile(obt, makeObjectTemplate(c.appearance, form, {}));
		std::shared_ptr<ObjectTemplate const> const objectTemplate = ObjectTemplateList::fetch(CrcString(obt.c_str()));
		EXPECT_EQ(validationWarnings(*objectTemplate).size(), c.warns ? 1u : 0u);
	}
}

TEST_F(ObjectTemplateFormTest, anOlderFormLoadsOutOfDateAndSavesAsTheNewest)
{
	FormData older;
	older.version = "0002";
	older.required = {"TALF"};
	std::shared_ptr<ObjectTemplateForm const> const form = writeAndFetch("form/older.otf", older);
	// A 0002 form has no REQS, so it loads with no selections and is marked out of date.
	EXPECT_TRUE(form->isOutOfDate());
	EXPECT_TRUE(form->getRequiredSelections().empty());
	EXPECT_EQ(form->getRequiredPropertyTags(), ObjectTemplateForm::Tags{tagFromText(cms_alphaTag)});

	DataFileBuilderWriter writer;
	// save writes the newest layout, so the older form saves exactly as the same data built as
	// 0003 with an empty REQS.
	form->save(writer);
	FormData newest = older;
	newest.version = "0003";
	EXPECT_EQ(writer.getTree().describe(), makeForm(newest).describe());

	FormData full;
	full.filter = "appearance/";
	full.includes = {"form/older.otf"};
	full.required = {"TALF"};
	full.optional = {"TGAM", "TDEL"};
	// The empty second selection is kept through load and saved as an empty OPTP chunk.
	full.selections = {{"TOME", "TGAM"}, {}};
	std::shared_ptr<ObjectTemplateForm const> const fullForm = writeAndFetch("form/full.otf", full);
	EXPECT_FALSE(fullForm->isOutOfDate());
	DataFileBuilderWriter fullWriter;
	fullForm->save(fullWriter);
	EXPECT_EQ(fullWriter.getTree().describe(), makeForm(full).describe());
}

TEST_F(ObjectTemplateFormTest, anEmptySelectionWarnsOnValidationAndIsAlwaysMissing)
{
	FormData data;
	data.selections = {{}};
	std::shared_ptr<ObjectTemplateForm const> const form = writeAndFetch("form/empty_selection.otf", data);
	m_errors.clear();
	// The form's own validation reports a selection with no tags.
	form->validate();
	EXPECT_EQ(warnings(), Texts{"form/empty_selection.otf:  Object template form contains a requirements selection that has no tags"});

	writeFile("object/plain.obt", makeObjectTemplate("", "form/empty_selection.otf", {}));
	std::shared_ptr<ObjectTemplate const> const plain = ObjectTemplateList::fetch(CrcString("object/plain.obt"));
	// An empty selection can never be met, so every template using this form is reported as
	// missing from [].
	EXPECT_EQ(validationWarnings(*plain), Texts{"otf validate (form/empty_selection.otf): obt (object/plain.obt) is missing required property from selection []"});
}

TEST_F(ObjectTemplateFormTest, malformedFormsAreFatal)
{
	FormData shortTag;
	shortTag.required = {"AB"};
	writeFile("form/short.otf", makeForm(shortTag));
	// A two-character tag is fatal when the form is fetched, so each tag needs at least four
	// characters.
	EXPECT_FATAL(ObjectTemplateFormList::fetch(CrcString("form/short.otf")), "Invalid string passed to ConvertTagToString(AB).");

	FormData unknown;
	unknown.version = "0004";
	writeFile("form/unknown.otf", makeForm(unknown));
	EXPECT_FATAL(ObjectTemplateFormList::fetch(CrcString("form/unknown.otf")), "unknown version tag 0004");

	// Characters after the fourth are ignored.
	FormData longTag;
	longTag.optional = {"TALFwhatever"};
	EXPECT_EQ(writeAndFetch("form/long.otf", longTag)->getOptionalPropertyTags(), ObjectTemplateForm::Tags{tagFromText(cms_alphaTag)});

	// A missing form gives the default one, with a warning.
	m_errors.clear();
	// A form file that does not exist yields the default form, whose file name is reported by
	// getFileName.
	std::shared_ptr<ObjectTemplateForm const> const missing = ObjectTemplateFormList::fetch(CrcString("form/none.otf"));
	EXPECT_EQ(missing->getFileName().getStdString(), "form/default_object_template_form.otf");
	EXPECT_FALSE(m_errors.warnings().empty());
}

TEST(ObjectTemplateFormListNotInstalled, fetchingIsFatal)
{
	ScopedThrowingErrorHandler errors;
	EXPECT_FATAL(ObjectTemplateFormList::fetch(CrcString("form/a.otf")), "not installed");
}

TEST_F(ObjectTemplateFormTest, includesThatFormACycleEndInAReport)
{
	FormData first;
	first.includes = {"form/second.otf"};
	FormData second;
	second.includes = {"form/first.otf"};
	writeFile("form/first.otf", makeForm(first));
	writeFile("form/second.otf", makeForm(second));
	// Loading follows includes and stops fatally once a form comes back to the first, naming the
	// chain from start to repeat.
	EXPECT_FATAL(ObjectTemplateFormList::fetch(CrcString("form/first.otf")), "form/first.otf -> form/second.otf -> form/first.otf");

	// An editor can still close a loop: two forms that each include the other.
	FormData requiresAlpha;
	requiresAlpha.required = {"TALF"};
	// const_pointer_cast lets the test edit the fetched form in place, as the editor does. Right
	// includes this same object, so the edit closes a real loop.
	std::shared_ptr<ObjectTemplateForm> const left = std::const_pointer_cast<ObjectTemplateForm>(writeAndFetch("form/left.otf", requiresAlpha));
	FormData includesLeft;
	includesLeft.includes = {"form/left.otf"};
	includesLeft.required = {"TGAM"};
	std::shared_ptr<ObjectTemplateForm const> const right = writeAndFetch("form/right.otf", includesLeft);
	DataEncoder encoder;
	left->encodeData(encoder);
	// The editor's list names right and then left itself.
	encoder.setFileNameList("includes", "include otf", "Select ObjectTemplateForm", "form", {CrcString("form/right.otf"), CrcString("form/left.otf")});
	left->decodeData(encoder);
	// The form's own name is dropped; the other closes the loop.
	ASSERT_EQ(left->getIncludes().size(), 1u);
	EXPECT_EQ(left->getIncludes()[0], right);

	writeFile("object/looped.obt", makeObjectTemplate("", "form/left.otf", {{cms_alphaTag, 1}}));
	std::shared_ptr<ObjectTemplate const> const looped = ObjectTemplateList::fetch(CrcString("object/looped.obt"));
	// Validation reports the loop first and then still checks the requirements gathered through
	// it. TGAM, from right, is missing, while TALF is met by the alpha property.
	EXPECT_EQ(validationWarnings(*looped), (Texts{
		"ObjectTemplateForm::validateObjectTemplate(object/looped.obt): form form/left.otf includes itself: form/left.otf -> form/right.otf -> form/left.otf",
		"otf validate (form/left.otf): obt (object/looped.obt) is missing required property (TGAM)"}));

	// Broken again by hand, so that the two forms do not keep each other alive.
	encoder.setFileNameList("includes", "include otf", "Select ObjectTemplateForm", "form", {});
	left->decodeData(encoder);
}

TEST_F(ObjectTemplateFormTest, theEditorEncodingNamesKindsByClassAndDecodesBack)
{
	m_kit.writeFile("property/beta.prp", valueFile(cms_betaTag, 2));
	FormData data;
	data.filter = "appearance/";
	// ZZZZ is a tag of no known kind, and the external file is listed twice.
	data.required = {"TGAM", "TALF", "ZZZZ"};
	data.optional = {"TDEL"};
	data.external = {"property/beta.prp", "property/beta.prp"};
	data.selections = {{"TBET", "TALF"}};
	writeFile("form/base.otf", makeForm(FormData()));
	data.includes = {"form/base.otf"};
	std::shared_ptr<ObjectTemplateForm> const form = std::const_pointer_cast<ObjectTemplateForm>(writeAndFetch("form/edited.otf", data));

	DataEncoder encoder;
	// encodeData offers the kinds by class name and sorts each tag list by that name, so the
	// unknown tag's empty name comes first. Each element gets the organize moves that fit its
	// place, and only one external entry appears.
	form->encodeData(encoder);
	// The engine's animation property is among the kinds.
	std::string const choices = "AlphaPropertyTemplate,AnimationPropertyTemplate,BetaPropertyTemplate,DeltaPropertyTemplate,GammaPropertyTemplate";
	EXPECT_EQ(DataEncoderText::describe(encoder),
		"appearanceFilter=string appearance/\n"
		"includes=list 1\n"
		"  template:\n"
		"    include otf=file(Select ObjectTemplateForm,form,1)=\n"
		"  element:\n"
		"    include otf=file(Select ObjectTemplateForm,form,0)=form/base.otf\n"
		"required properties=list 3\n"
		"  template:\n"
		"    required property=selection[" + choices + "]=<none>\n"
		"  element:\n"
		// A tag of no known kind shows an empty name, which no choice holds.
		"    required property=selection[" + choices + "]=<none>\n"
		"    organize=selection[<none>,<move down>]=<none>\n"
		"  element:\n"
		"    required property=selection[" + choices + "]=AlphaPropertyTemplate\n"
		"    organize=selection[<none>,<move up>,<move down>]=<none>\n"
		"  element:\n"
		"    required property=selection[" + choices + "]=GammaPropertyTemplate\n"
		"    organize=selection[<none>,<move up>]=<none>\n"
		"optional properties=list 1\n"
		"  template:\n"
		"    optional property=selection[" + choices + "]=<none>\n"
		"  element:\n"
		"    optional property=selection[" + choices + "]=DeltaPropertyTemplate\n"
		"required external properties=list 1\n"
		"  template:\n"
		"    external property=file(Select PropertyTemplate,property,1)=\n"
		"  element:\n"
		"    external property=file(Select PropertyTemplate,property,0)=property/beta.prp\n"
		"RequiredSelections=list 1\n"
		"  template:\n"
		"    entry=selection[add requirement]=<none>\n"
		"  element:\n"
		"    entry=selection[selection requirement]=selection requirement\n"
		"    SelectionOptions=list 2\n"
		"      template:\n"
		"        property=selection[" + choices + "]=<none>\n"
		"      element:\n"
		"        property=selection[" + choices + "]=AlphaPropertyTemplate\n"
		"        organize=selection[<none>,<move down>]=<none>\n"
		"      element:\n"
		"        property=selection[" + choices + "]=BetaPropertyTemplate\n"
		"        organize=selection[<none>,<move up>]=<none>\n");

	// Decoded, the lists are rebuilt from class names: the unknown tag is gone, and a
	// selection's name of no known kind becomes "XXXX".
	std::vector<DataEncoder> selections;
	ASSERT_TRUE(encoder.getList("RequiredSelections", selections));
	// RetiredPropertyTemplate names no bound kind.
	std::vector<CrcString> const edited{CrcString("GammaPropertyTemplate"), CrcString("RetiredPropertyTemplate")};
	// Replaces the one selection's options with gamma and the unbound name before decoding.
	selections[0].setStringSelectionList("SelectionOptions", "property", edited, edited);
	encoder.setList("RequiredSelections", DataEncoder(), selections);
	// Decoding rebuilds required as alpha then gamma, dropping ZZZZ, keeps one external file, and
	// turns the unbound name in the selection into TAG_XXXX.
	form->decodeData(encoder);
	EXPECT_EQ(form->getAppearanceFilter().getStdString(), "appearance/");
	EXPECT_EQ(form->getRequiredPropertyTags(), (ObjectTemplateForm::Tags{tagFromText(cms_alphaTag), tagFromText(cms_gammaTag)}));
	EXPECT_EQ(form->getOptionalPropertyTags(), ObjectTemplateForm::Tags{tagFromText(cms_deltaTag)});
	EXPECT_EQ(form->getRequiredExternalPropertyTemplates().size(), 1u);
	ASSERT_EQ(form->getRequiredSelections().size(), 1u);
	EXPECT_EQ(form->getRequiredSelections()[0], (ObjectTemplateForm::Tags{tagFromText(cms_gammaTag), TAG_XXXX}));

	// Absent entries empty the lists, except the selections and the filter, which stay.
	form->decodeData(DataEncoder());
	EXPECT_TRUE(form->getIncludes().empty());
	EXPECT_TRUE(form->getRequiredPropertyTags().empty());
	EXPECT_TRUE(form->getRequiredExternalPropertyTemplates().empty());
	EXPECT_EQ(form->getRequiredSelections().size(), 1u);
	EXPECT_EQ(form->getAppearanceFilter().getStdString(), "appearance/");
}
