#ifndef INCLUDED_ObjectTemplateForm_H
#define INCLUDED_ObjectTemplateForm_H

#include "shared/data/Tag.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class DataFileReadInterface;
class ObjectTemplate;
class PropertyTemplate;

// What an object template of some family may and must hold (extension "otf"): where its
// appearance may come from, the property kinds it must have and may have, the property
// template files it must use, and groups of kinds of which it must have at least one.
// Forms include other forms, so families share their rules. An object template names its
// form; the form checks it when the template is validated, with warnings only.
//
// File: form "OBTF" > version form "0003" (or the older "0002", without "REQS") > chunks
// "DATA" (appearance filter), "INCL" (included forms), "REQP" and "OPTP" (tags as four
// characters), "REQE" (property template files), then form "REQS" with one chunk "OPTP"
// per selection.
class ObjectTemplateForm : public FileResource
{
public:
	typedef std::vector<Tag> Tags;

	// The editor's labels: "add requirement" and "selection requirement".
	static void installEditorLabels();
	static std::vector<CrcString> const & getAddLabels();
	static std::vector<CrcString> const & getSelectionLabels();

	// Reads the file.
	explicit ObjectTemplateForm(CrcString const & name);
	~ObjectTemplateForm() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	// Clears the lists and reads the file again by name.
	void reload() override;

	// Warnings for every way the template breaks this form and its includes.
	void validateObjectTemplate(ObjectTemplate const & objectTemplate) const;

	CrcString const & getAppearanceFilter() const;
	std::vector<std::shared_ptr<ObjectTemplateForm const>> const & getIncludes() const;
	Tags const & getRequiredPropertyTags() const;
	Tags const & getOptionalPropertyTags() const;
	std::vector<std::shared_ptr<PropertyTemplate const>> const & getRequiredExternalPropertyTemplates() const;
	std::vector<Tags> const & getRequiredSelections() const;

private:
	struct Gathered;

	void loadFile();
	void loadFromReader(DataFileReadInterface & reader);
	void gather(Gathered & gathered, std::vector<ObjectTemplateForm const *> & path, CrcString const & objectTemplateName) const;

	CrcString m_appearanceFilter;
	std::vector<std::shared_ptr<ObjectTemplateForm const>> m_includes;
	Tags m_requiredPropertyTags;
	Tags m_optionalPropertyTags;
	std::vector<std::shared_ptr<PropertyTemplate const>> m_requiredExternalPropertyTemplates;
	std::vector<Tags> m_requiredSelections;
};

#endif
