#ifndef INCLUDED_ClientUsablePropertyTemplate_H
#define INCLUDED_ClientUsablePropertyTemplate_H

#include "shared/usable/UsablePropertyTemplate.h"

#include <memory>
#include <vector>

class ClientEffectObjectTemplate;

// The game library's usable template ("USAP"), bound again by the client so that every template
// read makes the client's property (ClientUsableProperty) and the uses play their client
// effects: at the beginning of a use the condition's user effect on the user, then its self
// effect on the used object; at its completion the same with the completion effects. Each
// condition's four effect templates are fetched after every read and every reload, so that the
// cache always has one entry per condition; an effect name that is empty or names no client
// effect plays nothing on that side.
class ClientUsablePropertyTemplate : public UsablePropertyTemplate
{
public:
	// A condition's effect templates, each empty for none.
	struct UseEffectTemplates
	{
		std::shared_ptr<ClientEffectObjectTemplate const> selfBegin;
		std::shared_ptr<ClientEffectObjectTemplate const> userBegin;
		std::shared_ptr<ClientEffectObjectTemplate const> selfComplete;
		std::shared_ptr<ClientEffectObjectTemplate const> userComplete;
	};

	// In place of the game library's binding, after the game library's set-up; the game
	// library's exit step still unbinds the tag (the client's own, when the game library bound
	// none).
	static void install();
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	// The completion of a use: plays the condition's completion effects when the template is
	// the client's, nothing otherwise or for an index outside its conditions.
	static void completeUse(UsablePropertyTemplate const & usable, std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex);

	ClientUsablePropertyTemplate();
	ClientUsablePropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~ClientUsablePropertyTemplate() override;

	// The shared part read again, then the effect templates fetched again.
	void reload() override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;

	void playCompleteEffects(std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex) const;
	std::vector<UseEffectTemplates> const & getEffectTemplates() const;

protected:
	// The condition's beginning effects.
	void onBeginUse(std::shared_ptr<Object> const & user, std::shared_ptr<Object> const & usableObject, int32 conditionIndex) const override;

private:
	static std::shared_ptr<ClientEffectObjectTemplate const> fetchEffectTemplate(CrcString const & name);
	static void playEffect(std::shared_ptr<ClientEffectObjectTemplate const> const & effectTemplate, EffectData const & effect, std::shared_ptr<Object> const & target);

	void fetchEffectTemplates();
	// Null unless the index names both a condition and its cached templates.
	UseEffectTemplates const * findEffectTemplates(int32 conditionIndex) const;

	std::vector<UseEffectTemplates> m_effectTemplates;
};

#endif
