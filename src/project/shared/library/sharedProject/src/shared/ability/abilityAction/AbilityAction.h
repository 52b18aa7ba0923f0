#ifndef INCLUDED_AbilityAction_H
#define INCLUDED_AbilityAction_H

#include "shared/data/Tag.h"

#include <memory>
#include <vector>

class CrcString;
class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class Object;
class StatisticData;

// One data-driven step of an ability or an ability effect: damage or heal health or mana,
// move, push, spawn, chain further actions, taunt, set a revive position, use an object.
// Each kind registers under the four-character tag of its form with the AbilityActionFactory,
// reads itself from that form and is not changed once built; lists of actions are vectors of
// shared pointers to const actions. In this client an action is data: it is loaded, written,
// edited and validated, and gives the smallest and largest amount it deals or heals for the
// ability texts. The zone server performs actions; the client performs only the revive
// position's.
class AbilityAction
{
public:
	typedef std::vector<std::shared_ptr<AbilityAction const>> List;

	// The two ways the factory makes a kind T: with its defaults, and from its form at the
	// reader's position.
	template <typename T>
	static std::shared_ptr<AbilityAction> defaultCreate()
	{
		return std::make_shared<T>();
	}

	template <typename T>
	static std::shared_ptr<AbilityAction const> createFromReader(DataFileReadInterface & reader)
	{
		return std::make_shared<T>(reader);
	}

	// Validates the action; nothing for an empty pointer.
	static void callValidate(std::shared_ptr<AbilityAction const> const & action, CrcString const & ownerName);
	// Performs each action of the list in order, skipping empty pointers.
	static void performActions(List const & actions, Object & caster, Object & target);

	AbilityAction();
	virtual ~AbilityAction();
	AbilityAction(AbilityAction const &) = delete;
	AbilityAction & operator=(AbilityAction const &) = delete;

	virtual Tag getTag() const = 0;
	// The kind's class name, its name in the editor.
	virtual char const * getName() const = 0;
	// The action's whole form, whose tag is getTag(), in its newest version.
	virtual void write(DataFileWriteInterface & writer) const = 0;
	// A label the encoder lacks leaves its field alone.
	virtual void decodeData(DataEncoder const & encoder) = 0;
	virtual void encodeData(DataEncoder & encoder) const = 0;
	virtual void perform(Object & caster, Object & target) const = 0;
	// For a character with these total statistics and this level; 0 in the base.
	virtual float getMinimumDamage(StatisticData const & statistics, int level) const;
	virtual float getMaximumDamage(StatisticData const & statistics, int level) const;
	// Warns about the action's data, naming the template that holds it; nothing in the base.
	virtual void validate(CrcString const & ownerName) const;
};

#endif
