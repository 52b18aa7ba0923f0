/*
 * Adds an ability effect, chosen by its template's file name, to an object. The name is kept only
 * as the fetched template. load and decodeData turn a name into a template through
 * fetchAddedEffectTemplate, and write, encodeData and describe turn the template back into a name
 * through getAddedEffectName. An empty name and no template therefore map onto each other.
 */
#include "shared/ability/objectAction/AddAbilityEffectObjectAction.h"

#include "shared/ability/AbilityEffectInterface.h"
#include "shared/ability/AbilityEffectTemplate.h"
#include "shared/ability/AbilityEffectTemplateList.h"
#include "shared/core/ChunkForm.h"

#include "shared/core/ErrorReporter.h"
#include "shared/core/FormattedString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/object/Object.h"

namespace AddAbilityEffectObjectActionNamespace
{
	Tag const cms_addEffectActionVersion = makeTag("0000");
	char const * const cs_addEffectTemplateLabel = "AbilityEffectTemplate";

	std::shared_ptr<AbilityEffectTemplate const> fetchAddedEffectTemplate(CrcString const & name)
	{
		// The empty name is not looked up and gives no template.
		return name.isEmpty() ? nullptr : AbilityEffectTemplateList::fetch(name);
	}

	CrcString const & getAddedEffectName(std::shared_ptr<AbilityEffectTemplate const> const & effectTemplate)
	{
		// With no template the empty name is written, which reads back as no template.
		return effectTemplate ? effectTemplate->getName() : CrcString::empty;
	}
}

using namespace AddAbilityEffectObjectActionNamespace;

Tag const AddAbilityEffectObjectAction::cms_tag = makeTag("AAEO");
char const * const AddAbilityEffectObjectAction::cms_name = "AddAbilityEffectObjectAction";

std::shared_ptr<AbilityEffectTemplate const> const & AddAbilityEffectObjectAction::getAbilityEffectTemplate() const
{
	return m_abilityEffectTemplate;
}

void AddAbilityEffectObjectAction::perform(Object & object) const
{
	if (m_abilityEffectTemplate)
		AbilityEffectInterface::addAbilityEffect(object, m_abilityEffectTemplate, AbilityEffectInterface::getCurrentCaster());
}

void AddAbilityEffectObjectAction::write(DataFileWriteInterface & writer) const
{
	ChunkForm::insert(writer, cms_tag, cms_addEffectActionVersion);
	writer.writeString(getAddedEffectName(m_abilityEffectTemplate), cs_addEffectTemplateLabel);
	ChunkForm::exit(writer);
}

void AddAbilityEffectObjectAction::load(DataFileReadInterface & reader)
{
	ChunkForm::enter(reader, cms_tag, cms_addEffectActionVersion);
	CrcString name;
	reader.readString(name);
	// The name is read inside the chunk, and the template is fetched only after the chunk and form
	// are left.
	ChunkForm::exit(reader);
	m_abilityEffectTemplate = fetchAddedEffectTemplate(name);
}

void AddAbilityEffectObjectAction::decodeData(DataEncoder const & encoder, void *)
{
	CrcString name;
	// When getFileName returns false, the current template is kept.
	if (encoder.getFileName(cs_addEffectTemplateLabel, name))
		m_abilityEffectTemplate = fetchAddedEffectTemplate(name);
}

void AddAbilityEffectObjectAction::encodeData(DataEncoder & encoder, void *) const
{
	// Offers files from the "abilityeffect" directory, with the current template's name as the
	// value.
	encoder.setFileName(cs_addEffectTemplateLabel, "Select AbilityEffectTemplate", "abilityeffect", getAddedEffectName(m_abilityEffectTemplate), false);
}

std::string AddAbilityEffectObjectAction::describe() const
{
	char buffer[1024];
	// With no template the name is empty, so the result is the class name followed by one space.
	return FormattedString<1024>::sprintf(buffer, "%s %s", cms_name, getAddedEffectName(m_abilityEffectTemplate).getString());
}

void AddAbilityEffectObjectAction::validate(CrcString const & ownerName, void *) const
{
	WARNING(!m_abilityEffectTemplate, ("%s %s missing ability effect template", ownerName.getString(), cms_name));
}
