/*
 * Reads and writes the use activation's file data, which carries no values. The "_USE" form holds
 * only an empty "0000" chunk, and the editor encoding does nothing. install registers the default
 * and file constructors under the tag and name. It also queues removeUseTemplate on the ExitChain,
 * so the same tag and name are unregistered at shutdown.
 */
#include "shared/ability/activation/UseAbilityActivationStrategyTemplate.h"

#include "shared/ability/AbilityActivationStrategyTemplateFactory.h"
#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"

namespace UseAbilityActivationStrategyTemplateNamespace
{
	char const * const cs_useTemplateClassName = "UseAbilityActivationStrategyTemplate";
	char const * const cs_useName = "Use";
	Tag const cs_useVersion0000 = makeTag("0000");

	void removeUseTemplate()
	{
		AbilityActivationStrategyTemplateFactory::unregisterTemplate(UseAbilityActivationStrategyTemplate::cms_tag, cs_useName);
	}
}

using namespace UseAbilityActivationStrategyTemplateNamespace;

Tag const UseAbilityActivationStrategyTemplate::cms_tag = makeTag("_USE");

Tag UseAbilityActivationStrategyTemplate::getStaticTag()
{
	return cms_tag;
}

void UseAbilityActivationStrategyTemplate::install()
{
	AbilityActivationStrategyTemplateFactory::registerTemplate(cms_tag, cs_useName, &defaultCreate<UseAbilityActivationStrategyTemplate>, &fileCreate<UseAbilityActivationStrategyTemplate>);
	ExitChain::add(&removeUseTemplate, cs_useTemplateClassName);
}

UseAbilityActivationStrategyTemplate::UseAbilityActivationStrategyTemplate() = default;

UseAbilityActivationStrategyTemplate::UseAbilityActivationStrategyTemplate(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	// An unknown version is only reported, and the reader is still asked for the "0000" chunk.
	if (reader.getCurrentTag() != cs_useVersion0000)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_useVersion0000);
	reader.exitChunk();
	reader.exitForm();
}

Tag UseAbilityActivationStrategyTemplate::getTag() const
{
	return cms_tag;
}

std::string UseAbilityActivationStrategyTemplate::getName() const
{
	return cs_useName;
}

// There are no fields, so nothing is shown in the editor or read back from it.
void UseAbilityActivationStrategyTemplate::encodeData(DataEncoder &) const
{
}

void UseAbilityActivationStrategyTemplate::decodeData(DataEncoder const &)
{
}

void UseAbilityActivationStrategyTemplate::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// The empty chunk is still written so that the reading constructor finds the version it
	// enters.
	writer.insertChunk(cs_useVersion0000);
	writer.exitChunk();
	writer.exitForm();
}
