/*
 * Gives the client's state appearance template its loader, its effect preloading, its checks and
 * its appearances. install swaps the tag's binding so files of that kind are read through create,
 * the constructor lets the shared base parse the file and then holds every effect template its
 * states and transitions name, and createAppearance gives each new appearance a shared handle to
 * this template. validate only warns and never changes the template.
 */
#include "shared/appearance/ClientStateAppearanceTemplate.h"

#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/ClientStateAppearance.h"
#include "shared/clientEffect/ClientEffectLooping.h"
#include "shared/clientEffect/ClientEffectTemplatePreload.h"
#include "shared/core/ErrorReporter.h"
#include "shared/file/FileSystem.h"
#include "shared/object/ObjectTemplate.h"

void ClientStateAppearanceTemplate::install()
{
	// Only where the engine bound the shared kind; its exit step unbinds the tag again.
	if (!AppearanceTemplateList::isInstalled())
		return;
	// The current binding for the tag is dropped first so that this client kind takes its place.
	AppearanceTemplateList::removeBinding(cms_tag);
	AppearanceTemplateList::assignBinding(cms_tag, "StateAppearanceTemplate", "state", create);
}

std::shared_ptr<AppearanceTemplate> ClientStateAppearanceTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<ClientStateAppearanceTemplate>(fileName, reader);
}

ClientStateAppearanceTemplate::ClientStateAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	StateAppearanceTemplate(fileName, reader),
	m_effectTemplates()
{
	// Runs after the base constructor has parsed states and transitions; a name listed in several
	// places is preloaded once per listing, so m_effectTemplates can hold the same template more
	// than once.
	for (State const & state : getStates())
		for (CrcString const & effect : state.clientEffects)
			preload(effect);
	for (Transition const & transition : getTransitions())
		for (Effect const & effect : transition.effects)
			preload(effect.name);
}

ClientStateAppearanceTemplate::~ClientStateAppearanceTemplate() = default;

void ClientStateAppearanceTemplate::preload(CrcString const & effect)
{
	std::shared_ptr<ObjectTemplate const> const effectTemplate = ClientEffectTemplatePreload::fetch(effect);
	// A null fetch is skipped, so the list can be shorter than the number of names it was given.
	if (effectTemplate)
		m_effectTemplates.push_back(effectTemplate);
}

void ClientStateAppearanceTemplate::validate() const
{
	char const * const name = getName().getString();
	for (State const & state : getStates())
		for (CrcString const & effect : state.clientEffects)
		{
			// A state's effect runs for the whole state, so it is expected to loop; a missing file
			// is reported instead of the looping check.
			if (!FileSystem::exists(effect, true))
				WARNING(true, ("%s state references missing cef '%s'", name, effect.getString()));
			else
				WARNING(ClientEffectLooping::isLooping(effect) == ClientEffectLooping::A_notLooping, ("%s state references non-looping cef '%s'", name, effect.getString()));
		}
	for (Transition const & transition : getTransitions())
		for (Effect const & effect : transition.effects)
		{
			// Transition effects play once, so here the warning is for an effect that loops.
			if (!FileSystem::exists(effect.name, true))
				WARNING(true, ("%s transition references missing cef '%s'", name, effect.name.getString()));
			else
				WARNING(ClientEffectLooping::isLooping(effect.name) == ClientEffectLooping::A_looping, ("%s transition references looping cef '%s'", name, effect.name.getString()));
		}
}

std::shared_ptr<Appearance> ClientStateAppearanceTemplate::createAppearance(Object * const owner) const
{
	// shared_from_this needs this template to be owned by a shared_ptr, as create makes it; the
	// downcast holds because this object was built as this class, and the appearance keeps the
	// template alive through the handle.
	std::shared_ptr<ClientStateAppearanceTemplate const> const self = std::static_pointer_cast<ClientStateAppearanceTemplate const>(shared_from_this());
	return std::allocate_shared<ClientStateAppearance>(Appearance::getAllocator(), owner, self);
}
