#ifndef INCLUDED_StateAppearanceTemplate_H
#define INCLUDED_StateAppearanceTemplate_H

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/core/Types.h"

#include <memory>
#include <span>
#include <vector>

class CheckAnimationStateModifierObjectPrerequisite;
class DataFileWriteInterface;
class ObjectPrerequisite;

// A small state machine over appearances: named states, each showing one appearance template
// (or nothing), and transitions between them, each guarded by an optional object
// prerequisite. States and transitions also name client effects, which the client plays.
// Files are ".apt" files:
//
//   FORM "STAA" > FORM "0000", "0001" or "0002" >
//     CHUNK "STAT" per state: name, appearance file name, then ("0001" on) client effects
//     FORM "TRAN" per transition: CHUNK "DATA" (source, destination index, then the effects:
//       "0001" names, each a child effect; "0002" pairs of name and int8 "is child"), then an
//       optional FORM "OPRQ" holding the prerequisite
//
// Forms left in a "TRAN" of "0000" or "0001" are old transition actions: skipped with a
// warning. A transition whose source or destination is no state's index is dropped with a
// warning. Saving writes "0002".
class StateAppearanceTemplate : public AppearanceTemplate
{
public:
	struct State
	{
		CrcString name;
		CrcString appearanceName;
		// Empty when the state shows nothing.
		std::shared_ptr<AppearanceTemplate const> appearanceTemplate;
		// Client-effect file names, never empty ones.
		std::vector<CrcString> clientEffects;
	};

	struct Effect
	{
		CrcString name;
		bool isChild;
	};

	struct Transition
	{
		int32 sourceState;
		int32 destinationState;
		// Empty: always satisfied.
		std::shared_ptr<ObjectPrerequisite const> prerequisite;
		std::vector<Effect> effects;
	};

	typedef std::vector<State> States;
	typedef std::vector<Transition> Transitions;

	// A transition as an appearance tests it: its prerequisite, and the same prerequisite
	// again when it is exactly the animation-state modifier check, which is tested inline.
	struct Outgoing
	{
		ObjectPrerequisite const * prerequisite;
		CheckAnimationStateModifierObjectPrerequisite const * modifierCheck;
		Transition const * transition;
	};

	static Tag const cms_tag;

	// Binds "STAA" on the appearance template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	StateAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~StateAppearanceTemplate() override;
	// The index points into the template's own transitions.
	StateAppearanceTemplate(StateAppearanceTemplate const &) = delete;
	StateAppearanceTemplate & operator=(StateAppearanceTemplate const &) = delete;

	// Warns when two states name the same appearance file.
	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	// The states, then (with at least one state) the transitions, which name their states.
	// Decoding finds each named state among the new states, else, with as many states as
	// before, the old state of that name (a renamed state keeps its place), else takes 0.
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	Tag getTag() const override;
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;
	// The first state's appearance's; empty without one.
	std::shared_ptr<Extent const> getCollisionExtent() const override;
	// Fatal: only an appearance knows which state's hardpoints are meant.
	Transform const * findHardpoint(CrcString const & name) const override;

	// Asked by every state appearance every frame: inline.
	States const & getStates() const { return m_states; }
	Transitions const & getTransitions() const { return m_transitions; }
	// The transitions out of a state, in file order; none for an index that is no state's.
	std::span<Outgoing const> getTransitionsFrom(int32 const state) const
	{
		size_t const index = static_cast<size_t>(state);
		if (index + 1 >= m_firstOutgoing.size())
			return {};
		return {m_outgoing.data() + m_firstOutgoing[index], m_outgoing.data() + m_firstOutgoing[index + 1]};
	}

protected:
	// The duplicate-file check alone, for kinds that validate more.
	void validateDuplicateFileNames() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);
	// Groups the transitions by source state for getTransitionsFrom, after every change.
	void indexTransitions();

	States m_states;
	Transitions m_transitions;
	// Per state, where its transitions start in m_outgoing, then one past the last; empty
	// without states.
	std::vector<uint32> m_firstOutgoing;
	std::vector<Outgoing> m_outgoing;
};

#endif
