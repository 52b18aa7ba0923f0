#ifndef INCLUDED_ObjectTemplate_H
#define INCLUDED_ObjectTemplate_H

#include "shared/data/Tag.h"
#include "shared/math/Transform.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class AppearanceTemplate;
class DataFileReadInterface;
class HardpointMap;
class Object;
class ObjectTemplateForm;
class PropertyTemplate;

// The data-file definition of a kind of object (extension "obt"): its appearance, its base
// property templates, its hardpoints and its child objects, and the form that checks it.
// Objects are made in a fixed order: the object, its appearance, one property per base
// property template in file order, then its children, depth first. One creation makes at
// most 4096 objects: past that it warns, naming the template, and makes no more children.
//
// File: form "OBJT" > form "0003" > optional chunk "APPR", optional chunk "OBTF", optional
// form "HDPT" (one "HPMP"), optional form "PROP" (property templates, embedded or as "NAME"
// references), then any number of "CHLD" records.
//
// Templates must not reach themselves through their children. Loading refuses it through
// the resource lists' loading stack; a cycle that a reload brings in is reported where it
// is met (making an object is fatal, asking isClientOnly warns) instead of recursing forever.
class ObjectTemplate : public FileResource
{
public:
	class ChildObjectData;

	static Tag const cms_tag;

	// The "OBJT" binding of the object template list.
	static void install();
	// The list's creator: the template of the file, owned by a shared pointer.
	static std::shared_ptr<ObjectTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// False when the template or any child template, at any depth, has a base property
	// template of a server property kind; true when there are no such kinds.
	static bool isClientOnly(CrcString const & templateName);
	static void registerServerPropertyTag(Tag tag);

	// For derived templates that read a form of their own.
	explicit ObjectTemplate(CrcString const & name);
	// Reads the file at the reader's position.
	ObjectTemplate(CrcString const & name, DataFileReadInterface & reader);
	~ObjectTemplate() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	// Releases the property templates and children and reads the file again by name; the
	// other parts change only when the file has their block.
	void reload() override;

	virtual std::shared_ptr<Object> createObject() const;
	// Appearance, properties, children; also used when an object's template is reapplied.
	virtual void populateObject(std::shared_ptr<Object> const & object) const;

	// Warns about a base tag already held, and appends in any case.
	void addBasePropertyTemplate(std::shared_ptr<PropertyTemplate const> const & propertyTemplate, bool notify);
	void removeBasePropertyTemplate(PropertyTemplate const * propertyTemplate);
	// The first base property template of that own tag, or empty.
	std::shared_ptr<PropertyTemplate const> getPropertyTemplate(Tag tag) const;
	bool hasBasePropertyTag(Tag baseTag) const;
	int getNumberOfBasePropertyTemplates() const;
	std::shared_ptr<PropertyTemplate const> const & getBasePropertyTemplate(int index) const;
	int getNumberOfChildObjects() const;
	ChildObjectData const & getChildObject(int index) const;

	bool isClientOnlyAppearanceTemplate() const;
	CrcString const & getAppearanceTemplateName() const;
	std::shared_ptr<AppearanceTemplate const> const & getAppearanceTemplate() const;
	CrcString const & getObjectTemplateFormName() const;
	std::shared_ptr<ObjectTemplateForm const> const & getObjectTemplateForm() const;

	// The hardpoint's transform in the object's frame, or null.
	Transform const * getHardpointTransform(CrcString const & name) const;
	HardpointMap const & getHardpoints() const;
	HardpointMap & getHardpoints();
	// Labels the hardpoints "object" in the given frame (drawn when a debug renderer is installed).
	void debugDrawHardpoints(Transform const & transform) const;

protected:
	void loadFromReader(DataFileReadInterface & reader);
	// What a reload drops before it reads the file again: reading appends both.
	void releasePropertyTemplatesAndChildren();

private:
	static void remove();
	// The question itself, once the template is known not to be under way or answered.
	static bool isClientOnlyAsked(CrcString const & templateName);

	bool m_clientOnlyAppearanceTemplate;
	CrcString m_appearanceTemplateName;
	std::shared_ptr<AppearanceTemplate const> m_appearanceTemplate;
	CrcString m_objectTemplateFormName;
	std::shared_ptr<ObjectTemplateForm const> m_objectTemplateForm;
	std::vector<std::shared_ptr<PropertyTemplate const>> m_basePropertyTemplates;
	std::vector<std::shared_ptr<ChildObjectData>> m_childObjects;
	std::shared_ptr<HardpointMap> m_hardpoints;
};

// One child record: the template of a child object and where it goes on its parent, at a
// hardpoint or at an offset. Stored as form "CHLD" > form "0000" > optional chunk "CLNT",
// chunk "OBJT", optional chunk "HPNT", optional chunk "OFFS".
class ObjectTemplate::ChildObjectData
{
public:
	// Reads the record at once, then fetches the child's template.
	ChildObjectData(ObjectTemplate const * owner, DataFileReadInterface & reader);
	ChildObjectData(ChildObjectData const &) = delete;
	ChildObjectData & operator=(ChildObjectData const &) = delete;

	// The client-only flag written is the child template tree's, not the stored one.
	void save(DataFileWriteInterface & writer) const;
	void validate(CrcString const & ownerName) const;

	bool isClientOnly() const;
	CrcString const & getObjectTemplateFileName() const;
	std::shared_ptr<ObjectTemplate const> const & getObjectTemplate() const;
	CrcString const & getHardpointName() const;
	// Null unless the child is placed at an offset (a child at a hardpoint keeps a read
	// offset without using it).
	Transform const * getOffset() const;

private:
	void load(DataFileReadInterface & reader);

	ObjectTemplate const * const m_owner;
	bool m_clientOnly;
	CrcString m_objectTemplateFileName;
	std::shared_ptr<ObjectTemplate const> m_objectTemplate;
	CrcString m_hardpointName;
	bool m_hasOffset;
	Transform m_offset;
};

#endif
