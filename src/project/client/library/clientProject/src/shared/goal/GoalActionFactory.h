#ifndef INCLUDED_GoalActionFactory_H
#define INCLUDED_GoalActionFactory_H

#include "shared/core/CallChain.h"
#include "shared/data/Tag.h"

#include <memory>

class GoalAction;
class GoalActionTemplate;

// Makes the client's goal action of a goal action template, by the template's tag. Each action
// kind binds its template's tag to a builder of its own once, at the client's set-up, and puts
// the unbinding on the exit chain under the action's class name:
//
//   GoalActionFactory::installAction<GoToMissionGoalAction>();
//
// Binding a bound tag, or unbinding an unbound one, is fatal; an unbound tag at creation is
// only warned about, since templates are data.
class GoalActionFactory
{
public:
	class GoalActionBuilder
	{
	public:
		virtual ~GoalActionBuilder();
		// A new action of the template, which has the builder's tag.
		virtual std::shared_ptr<GoalAction> build(std::shared_ptr<GoalActionTemplate const> const & actionTemplate) const = 0;
	};

	// The builder of one template class: it calls its action class's construct function.
	template <typename Template>
	class TypedGoalActionBuilder : public GoalActionBuilder
	{
	public:
		typedef std::shared_ptr<GoalAction> (*ConstructFunction)(std::shared_ptr<Template const> const & actionTemplate);

		explicit TypedGoalActionBuilder(ConstructFunction const construct) :
			m_construct(construct)
		{
		}

		std::shared_ptr<GoalAction> build(std::shared_ptr<GoalActionTemplate const> const & actionTemplate) const override
		{
			return m_construct(std::static_pointer_cast<Template const>(actionTemplate));
		}

	private:
		ConstructFunction const m_construct;
	};

	static void bind(Tag tag, std::shared_ptr<GoalActionBuilder> const & builder);
	static void unbind(Tag tag);
	static bool isBound(Tag tag);

	// Empty, with a warning, for an empty template and for a tag without a builder.
	static std::shared_ptr<GoalAction> create(std::shared_ptr<GoalActionTemplate const> const & actionTemplate);

	// Action is a GoalAction with a typedef Template, a static construct function taking the
	// template and a class name cms_className.
	template <typename Action>
	static void installAction()
	{
		bind(Action::Template::getStaticTag(), std::make_shared<TypedGoalActionBuilder<typename Action::Template>>(&Action::construct));
		ExitChain::add(&removeAction<Action>, Action::cms_className);
	}

private:
	template <typename Action>
	static void removeAction()
	{
		unbind(Action::Template::getStaticTag());
	}
};

#endif
