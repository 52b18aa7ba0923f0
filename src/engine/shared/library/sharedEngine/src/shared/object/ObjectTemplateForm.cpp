/*
 * Loads, saves, edits and applies the rules that an object template form file holds. Construction
 * and reload clear the lists and read the file through loadFromReader, which fetches each included
 * form from ObjectTemplateFormList and each required external template from PropertyTemplateList.
 * save writes the same layout back. encodeData and decodeData move the same fields to and from the
 * editor, where property kinds appear as class names and are turned back into tags.
 * validateObjectTemplate gathers the rules of this form and its includes through gather, then
 * walks the template's base property templates and warns about each kind that is not allowed, each
 * required kind or external template that is absent, and each of this form's selections that is
 * left unmet.
 */
#include "shared/object/ObjectTemplateForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/StringUtilities.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateFormList.h"
#include "shared/property/PropertyTemplate.h"
#include "shared/property/PropertyTemplateList.h"

#include <algorithm>
#include <map>
#include <set>

namespace ObjectTemplateFormNamespace
{
	// Chunk and form tags of the file layout; 0002 and 0003 are the only version tags that
	// loadFromReader accepts without reporting the version as unknown.
	Tag const cms_formTag = makeTag("OBTF");
	Tag const cms_formVersion0002 = makeTag("0002");
	Tag const cms_formVersion0003 = makeTag("0003");
	Tag const cms_formDataTag = makeTag("DATA");
	Tag const cms_formIncludeTag = makeTag("INCL");
	Tag const cms_formRequiredTag = makeTag("REQP");
	Tag const cms_formOptionalTag = makeTag("OPTP");
	Tag const cms_formExternalTag = makeTag("REQE");
	Tag const cms_formSelectionsTag = makeTag("REQS");

	// Filled once by installEditorLabels; encodeData offers the add label for new list elements
	// and the selection label for existing selections.
	std::vector<CrcString> ms_addLabels;
	std::vector<CrcString> ms_selectionLabels;

	char const * const cms_addLabel = "add requirement";
	char const * const cms_selectionLabel = "selection requirement";

	// Tags are stored as their four characters; a shorter text has no tag.
	Tag convertStringToTag(std::string const & text)
	{
		// A three-character text, or one with a NUL at index 2, is fatal; a text of four or more
		// characters with no NUL in its first four passes this check.
		bool const shortText = text.size() < 4 || text.find('\0') < 4;
		FATAL(shortText, ("Invalid string passed to ConvertTagToString(%s).", text.c_str()));
		return tagFromText(text.c_str());
	}

	// Reads strings until the current chunk ends, one tag per string; the caller enters and exits
	// the chunk.
	void readTags(DataFileReadInterface & reader, ObjectTemplateForm::Tags & tags)
	{
		while (!reader.isAtEndOfChunk())
		{
			std::string text;
			reader.readString(text);
			tags.push_back(convertStringToTag(text));
		}
	}

	// Writes the chunk layout that readTags reads back; an empty list still writes an empty chunk.
	void writeTags(DataFileWriteInterface & writer, Tag const chunkTag, ObjectTemplateForm::Tags const & tags)
	{
		writer.insertChunk(chunkTag);
		for (Tag const tag : tags)
			writer.writeString(TagString(tag).c_str(), "property tag");
		writer.exitChunk();
	}

	// The class name of a known kind, looked for among the kinds and then the external kinds;
	// empty for a tag of no known kind.
	std::string getClassNameForTag(Tag const tag)
	{
		PropertyTemplateList::ClassNames const & classNames = PropertyTemplateList::getClassNames();
		auto found = classNames.find(tag);
		if (found != classNames.end())
			return found->second;
		PropertyTemplateList::ClassNames const & externalClassNames = PropertyTemplateList::getExternalClassNames();
		found = externalClassNames.find(tag);
		return found != externalClassNames.end() ? found->second : std::string();
	}

	// Gives the class names of the tags, sorted by text, as the selected entries of an editor
	// list; a tag of no known kind contributes an empty name.
	std::vector<CrcString> getSortedClassNames(ObjectTemplateForm::Tags const & tags)
	{
		std::vector<CrcString> names;
		for (Tag const tag : tags)
			names.push_back(CrcString(getClassNameForTag(tag)));
		std::sort(names.begin(), names.end(), CrcStringTextLess());
		return names;
	}

	// The editor's choices: every known kind's class name, sorted by text.
	std::vector<CrcString> getClassNameChoices()
	{
		std::vector<CrcString> names;
		// Names found in both lists appear twice, because no duplicates are removed.
		for (auto const & entry : PropertyTemplateList::getClassNames())
			names.push_back(CrcString(entry.second));
		for (auto const & entry : PropertyTemplateList::getExternalClassNames())
			names.push_back(CrcString(entry.second));
		std::sort(names.begin(), names.end(), CrcStringTextLess());
		return names;
	}

	// Every known kind's tag whose class name is exactly the name.
	void appendTagsForClassName(ObjectTemplateForm::Tags & tags, CrcString const & className)
	{
		// Both lists are searched in full, so a class name shared by several tags adds all of
		// them, and an unknown name adds none.
		for (PropertyTemplateList::ClassNames const * const classNames : {&PropertyTemplateList::getClassNames(), &PropertyTemplateList::getExternalClassNames()})
			for (auto const & entry : *classNames)
				if (entry.second == className.getStdString())
					tags.push_back(entry.first);
	}

	// Two tags are joined as their four-character texts with ", " between them; an empty list
	// gives an empty text, which shows as "[]" in the selection warning.
	std::string joinTags(ObjectTemplateForm::Tags const & tags)
	{
		std::string text;
		for (size_t i = 0; i < tags.size(); ++i)
		{
			if (i > 0)
				text += ", ";
			text += TagString(tags[i]).c_str();
		}
		return text;
	}
}

using namespace ObjectTemplateFormNamespace;

// What a form and its includes allow and require, ordered by tag.
struct ObjectTemplateForm::Gathered
{
	// Sets, so a tag named by several forms counts only once.
	std::set<Tag> required;
	std::set<Tag> allowed;
	// Required external template per tag; a later form in gather order replaces an earlier one
	// that has the same tag.
	std::map<Tag, std::shared_ptr<PropertyTemplate const>> external;
};

// ======================================================================

void ObjectTemplateForm::installEditorLabels()
{
	// A second install of the engine must not offer each label twice.
	if (ms_addLabels.empty())
		ms_addLabels.push_back(CrcString(cms_addLabel));
	if (ms_selectionLabels.empty())
		ms_selectionLabels.push_back(CrcString(cms_selectionLabel));
}

// Both label lists stay empty until installEditorLabels runs.
std::vector<CrcString> const & ObjectTemplateForm::getAddLabels()
{
	return ms_addLabels;
}

std::vector<CrcString> const & ObjectTemplateForm::getSelectionLabels()
{
	return ms_selectionLabels;
}

// ======================================================================

ObjectTemplateForm::ObjectTemplateForm(CrcString const & name) :
	FileResource(name),
	m_appearanceFilter(),
	m_includes(),
	m_requiredPropertyTags(),
	m_optionalPropertyTags(),
	m_requiredExternalPropertyTemplates(),
	m_requiredSelections()
{
	// Every form is read as it is built, so fetching a form also fetches its includes.
	loadFile();
}

ObjectTemplateForm::~ObjectTemplateForm() = default;

void ObjectTemplateForm::reload()
{
	loadFile();
}

void ObjectTemplateForm::loadFile()
{
	// Clearing first means that reload never appends to what was read before.
	m_includes.clear();
	m_requiredPropertyTags.clear();
	m_optionalPropertyTags.clear();
	m_requiredExternalPropertyTemplates.clear();
	m_requiredSelections.clear();

	// When the file does not open, the form keeps its cleared lists and no error is raised here.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(getName(), false, true);
	if (reader)
		loadFromReader(*reader);
}

void ObjectTemplateForm::loadFromReader(DataFileReadInterface & reader)
{
	reader.enterForm(cms_formTag);
	// The version is read as the current tag before entering it; any version other than 0003,
	// including 0002, marks the resource out of date.
	Tag const version = reader.getCurrentTag();
	if (version != cms_formVersion0002 && version != cms_formVersion0003)
		DataFileUtilities::reportUnknownVersionTag(reader);
	if (version != cms_formVersion0003)
		setOutOfDate(true);
	reader.enterForm(version);

	reader.enterChunk(cms_formDataTag);
	reader.readString(m_appearanceFilter);
	reader.exitChunk();

	// Each include is fetched as it is read, so the included forms are loaded before this one
	// finishes.
	reader.enterChunk(cms_formIncludeTag);
	while (!reader.isAtEndOfChunk())
	{
		CrcString name;
		reader.readString(name);
		m_includes.push_back(ObjectTemplateFormList::fetch(name));
	}
	reader.exitChunk();

	reader.enterChunk(cms_formRequiredTag);
	readTags(reader, m_requiredPropertyTags);
	reader.exitChunk();

	reader.enterChunk(cms_formOptionalTag);
	readTags(reader, m_optionalPropertyTags);
	reader.exitChunk();

	// An external template that PropertyTemplateList does not return is dropped, so the next save
	// leaves it out.
	reader.enterChunk(cms_formExternalTag);
	while (!reader.isAtEndOfChunk())
	{
		CrcString name;
		reader.readString(name);
		std::shared_ptr<PropertyTemplate const> const propertyTemplate = PropertyTemplateList::fetch(name);
		if (propertyTemplate)
			m_requiredExternalPropertyTemplates.push_back(propertyTemplate);
	}
	reader.exitChunk();

	// Only version 0003 has the selections form; each selection is a chunk tagged like the
	// optional-property chunk.
	if (version == cms_formVersion0003)
	{
		reader.enterForm(cms_formSelectionsTag);
		while (!reader.isAtEndOfForm())
		{
			reader.enterChunk(cms_formOptionalTag);
			Tags selection;
			readTags(reader, selection);
			reader.exitChunk();
			m_requiredSelections.push_back(selection);
		}
		reader.exitForm();
	}

	// Closes the version form, then the outer form.
	reader.exitForm();
	reader.exitForm();
}

// Always writes version 0003, including an empty selections form when there are none, so a file
// that was loaded as 0002 is saved in the newer layout.
void ObjectTemplateForm::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_formTag);
	writer.insertForm(cms_formVersion0003);

	writer.insertChunk(cms_formDataTag);
	writer.writeString(m_appearanceFilter, "appearanceFilter");
	writer.exitChunk();

	writer.insertChunk(cms_formIncludeTag);
	for (std::shared_ptr<ObjectTemplateForm const> const & include : m_includes)
		writer.writeString(include->getName(), "include");
	writer.exitChunk();

	writeTags(writer, cms_formRequiredTag, m_requiredPropertyTags);
	writeTags(writer, cms_formOptionalTag, m_optionalPropertyTags);

	writer.insertChunk(cms_formExternalTag);
	for (std::shared_ptr<PropertyTemplate const> const & propertyTemplate : m_requiredExternalPropertyTemplates)
		writer.writeString(propertyTemplate->getName(), "property template");
	writer.exitChunk();

	writer.insertForm(cms_formSelectionsTag);
	for (Tags const & selection : m_requiredSelections)
		writeTags(writer, cms_formOptionalTag, selection);
	writer.exitForm();

	writer.exitForm();
	writer.exitForm();
}

void ObjectTemplateForm::validate() const
{
	// Only empty selections are flagged here, since no object template can ever meet one in
	// validateObjectTemplate.
	for (Tags const & selection : m_requiredSelections)
		WARNING(selection.empty(), ("%s:  Object template form contains a requirements selection that has no tags", getName().getString()));
}

// ======================================================================

void ObjectTemplateForm::gather(Gathered & gathered, std::vector<ObjectTemplateForm const *> & path, CrcString const & objectTemplateName) const
{
	// Includes that lead back to a form being gathered would never end; the cycle is
	// reported and the repeated form gathered no further.
	if (std::find(path.begin(), path.end(), this) != path.end())
	{
		// For example, with path A, B and this form A, the chain reads "A -> B -> A".
		std::string chain;
		for (ObjectTemplateForm const * const form : path)
			chain += form->getName().getStdString() + " -> ";
		WARNING(true, ("ObjectTemplateForm::validateObjectTemplate(%s): form %s includes itself: %s%s", objectTemplateName.getString(), getName().getString(), chain.c_str(), getName().getString()));
		return;
	}
	// The path holds only the forms on the current include chain, so a form reached along two
	// separate branches is gathered twice but is not a cycle.
	path.push_back(this);

	for (std::shared_ptr<ObjectTemplateForm const> const & include : m_includes)
		if (include)
			include->gather(gathered, path, objectTemplateName);

	// Includes are gathered before this form's own rules, so this form's external template
	// replaces an included one that has the same tag.
	path.pop_back();

	// Every required tag is also allowed.
	for (Tag const tag : m_requiredPropertyTags)
	{
		gathered.required.insert(tag);
		gathered.allowed.insert(tag);
	}
	for (Tag const tag : m_optionalPropertyTags)
		gathered.allowed.insert(tag);
	for (std::shared_ptr<PropertyTemplate const> const & propertyTemplate : m_requiredExternalPropertyTemplates)
	{
		Tag const tag = propertyTemplate->getTag();
		gathered.required.insert(tag);
		gathered.allowed.insert(tag);
		gathered.external[tag] = propertyTemplate;
	}
	// Only this form's own selections are enforced by validateObjectTemplate; an included form's
	// selections only widen what is allowed.
	for (Tags const & selection : m_requiredSelections)
		gathered.allowed.insert(selection.begin(), selection.end());
}

void ObjectTemplateForm::validateObjectTemplate(ObjectTemplate const & objectTemplate) const
{
	char const * const form = getName().getString();
	char const * const obt = objectTemplate.getName().getString();

	// A piece of the filter must begin the appearance's name; an empty piece passes anything.
	CrcString const & appearanceName = objectTemplate.getAppearanceTemplateName();
	if (!m_appearanceFilter.isEmpty() && !appearanceName.isEmpty())
	{
		std::vector<std::string> pieces;
		// With the filter "a/|b/", "b/x.apt" passes and "c/x.apt" does not; an empty appearance
		// name is not checked.
		StringUtilities::split(m_appearanceFilter.getStdString(), "|", pieces);
		bool const passes = std::any_of(pieces.begin(), pieces.end(), [&appearanceName](std::string const & piece) {
			return appearanceName.getStdString().compare(0, piece.size(), piece) == 0;
		});
		WARNING(!passes, ("ObjectTemplateForm::validateObjectTemplate(%s): Appearance template %s does not come from one of the following locations: %s", obt, appearanceName.getString(), m_appearanceFilter.getString()));
	}

	Gathered gathered;
	std::vector<ObjectTemplateForm const *> path;
	// The gathered sets are fresh for each call, so validation changes nothing in the form.
	gather(gathered, path, objectTemplate.getName());

	// A required external template is reported as such, not as a missing kind.
	for (auto const & entry : gathered.external)
		gathered.required.erase(entry.first);

	// One flag per selection of this form, set once any base property's tag is found in that
	// selection.
	std::vector<bool> satisfied(m_requiredSelections.size(), false);
	for (int i = 0; i < objectTemplate.getNumberOfBasePropertyTemplates(); ++i)
	{
		std::shared_ptr<PropertyTemplate const> const & propertyTemplate = objectTemplate.getBasePropertyTemplate(i);
		if (!propertyTemplate)
			continue;

		Tag const tag = propertyTemplate->getTag();
		// A tag that is not allowed is warned about, but it still meets any requirement it
		// matches; erasing each tag found leaves in required only the kinds that the template
		// lacks.
		WARNING(gathered.allowed.find(tag) == gathered.allowed.end(), ("otf validate (%s): obt (%s) has property which is not allowed (%s:%s:%s)", form, obt, TagString(tag).c_str(), propertyTemplate->getClassName(), propertyTemplate->getName().getString()));
		gathered.required.erase(tag);

		// The template must use the very same external template object, compared by pointer; a
		// match or a mismatch both remove the entry, so it is not also reported as missing.
		auto const external = gathered.external.find(tag);
		if (external != gathered.external.end())
		{
			WARNING(external->second.get() != propertyTemplate.get(), ("otf validate (%s): obt (%s) has property (%s) which does not match required external property (%s)", form, obt, propertyTemplate->getName().getString(), external->second->getName().getString()));
			gathered.external.erase(external);
		}

		// With selections {A,B} and {C}, a template that has B and D meets the first and leaves
		// the second to be warned about below.
		for (size_t s = 0; s < m_requiredSelections.size(); ++s)
			if (!satisfied[s] && std::find(m_requiredSelections[s].begin(), m_requiredSelections[s].end(), tag) != m_requiredSelections[s].end())
				satisfied[s] = true;
	}

	// Whatever remains in required was never matched by a base property.
	for (Tag const tag : gathered.required)
		WARNING(true, ("otf validate (%s): obt (%s) is missing required property (%s)", form, obt, TagString(tag).c_str()));
	for (auto const & entry : gathered.external)
		WARNING(true, ("otf validate (%s): obt (%s) is missing required external property (%s:%s)", form, obt, TagString(entry.first).c_str(), entry.second->getName().getString()));
	for (size_t s = 0; s < m_requiredSelections.size(); ++s)
		WARNING(!satisfied[s], ("otf validate (%s): obt (%s) is missing required property from selection [%s]", form, obt, joinTags(m_requiredSelections[s]).c_str()));
}

// ======================================================================

void ObjectTemplateForm::encodeData(DataEncoder & encoder) const
{
	// Every known kind is offered in each selection list, while the selected entries are the class
	// names of the form's tags.
	std::vector<CrcString> const choices = getClassNameChoices();

	encoder.setString("appearanceFilter", m_appearanceFilter);

	std::vector<CrcString> includeNames;
	for (std::shared_ptr<ObjectTemplateForm const> const & include : m_includes)
		includeNames.push_back(include->getName());
	encoder.setFileNameList("includes", "include otf", "Select ObjectTemplateForm", "form", includeNames);

	encoder.setStringSelectionList("required properties", "required property", choices, getSortedClassNames(m_requiredPropertyTags));
	encoder.setStringSelectionList("optional properties", "optional property", choices, getSortedClassNames(m_optionalPropertyTags));

	std::vector<CrcString> externalNames;
	for (std::shared_ptr<PropertyTemplate const> const & propertyTemplate : m_requiredExternalPropertyTemplates)
		externalNames.push_back(propertyTemplate->getName());
	// External names are sorted and duplicates dropped for display; decodeData rebuilds the list
	// from these names, so duplicates do not survive an edit.
	std::sort(externalNames.begin(), externalNames.end(), CrcStringTextLess());
	externalNames.erase(std::unique(externalNames.begin(), externalNames.end()), externalNames.end());
	encoder.setFileNameList("required external properties", "external property", "Select PropertyTemplate", "property", externalNames);

	DataEncoder elementTemplate;
	// New elements offer the add label with nothing chosen, while existing selections carry the
	// selection label already chosen.
	elementTemplate.setStringSelection("entry", ms_addLabels, CrcString());
	std::vector<DataEncoder> elements;
	for (Tags const & selection : m_requiredSelections)
	{
		DataEncoder element;
		element.setStringSelection("entry", ms_selectionLabels, CrcString(cms_selectionLabel));
		element.setStringSelectionList("SelectionOptions", "property", choices, getSortedClassNames(selection));
		elements.push_back(std::move(element));
	}
	encoder.setList("RequiredSelections", elementTemplate, elements);
}

void ObjectTemplateForm::decodeData(DataEncoder const & encoder)
{
	encoder.getString("appearanceFilter", m_appearanceFilter);

	std::vector<CrcString> includeNames;
	encoder.getFileNameList("includes", "include otf", includeNames);
	m_includes.clear();
	// A form that names itself as an include is skipped, which keeps out the most direct cycle;
	// longer cycles are left for gather to report.
	for (CrcString const & name : includeNames)
		if (name != getName())
			m_includes.push_back(ObjectTemplateFormList::fetch(name));

	std::vector<CrcString> classNames;
	m_requiredPropertyTags.clear();
	// Names map back through appendTagsForClassName, so one name may give several tags; if the
	// list is not returned, the tags stay cleared.
	if (encoder.getStringSelectionList("required properties", "required property", classNames))
		for (CrcString const & className : classNames)
			appendTagsForClassName(m_requiredPropertyTags, className);

	classNames.clear();
	m_optionalPropertyTags.clear();
	if (encoder.getStringSelectionList("optional properties", "optional property", classNames))
		for (CrcString const & className : classNames)
			appendTagsForClassName(m_optionalPropertyTags, className);

	std::vector<CrcString> externalNames;
	encoder.getFileNameList("required external properties", "external property", externalNames);
	m_requiredExternalPropertyTemplates.clear();
	for (CrcString const & name : externalNames)
	{
		std::shared_ptr<PropertyTemplate const> const propertyTemplate = PropertyTemplateList::fetch(name);
		if (propertyTemplate)
			m_requiredExternalPropertyTemplates.push_back(propertyTemplate);
	}

	std::vector<DataEncoder> elements;
	// Selections are replaced only when the editor returns the list, otherwise the old ones stay;
	// each name maps to a single tag through getTagForClassName, unlike the required and optional
	// lists.
	if (encoder.getList("RequiredSelections", elements))
	{
		m_requiredSelections.clear();
		for (DataEncoder const & element : elements)
		{
			std::vector<CrcString> selectionNames;
			element.getStringSelectionList("SelectionOptions", "property", selectionNames);
			Tags selection;
			for (CrcString const & name : selectionNames)
				selection.push_back(PropertyTemplateList::getTagForClassName(name.getStdString()));
			m_requiredSelections.push_back(selection);
		}
	}
}

// ======================================================================

CrcString const & ObjectTemplateForm::getAppearanceFilter() const
{
	return m_appearanceFilter;
}

// Accessors return references into the form; reload and decodeData clear and refill these members.
std::vector<std::shared_ptr<ObjectTemplateForm const>> const & ObjectTemplateForm::getIncludes() const
{
	return m_includes;
}

ObjectTemplateForm::Tags const & ObjectTemplateForm::getRequiredPropertyTags() const
{
	return m_requiredPropertyTags;
}

ObjectTemplateForm::Tags const & ObjectTemplateForm::getOptionalPropertyTags() const
{
	return m_optionalPropertyTags;
}

std::vector<std::shared_ptr<PropertyTemplate const>> const & ObjectTemplateForm::getRequiredExternalPropertyTemplates() const
{
	return m_requiredExternalPropertyTemplates;
}

std::vector<ObjectTemplateForm::Tags> const & ObjectTemplateForm::getRequiredSelections() const
{
	return m_requiredSelections;
}
