#ifndef INCLUDED_ObjectTemplateValidator_H
#define INCLUDED_ObjectTemplateValidator_H

#include <memory>

class ObjectTemplate;

// A pluggable check of a loaded object template (the client checks its appearance's
// textures). ObjectTemplate::validate calls it for every template; without an
// implementation the call does nothing.
class ObjectTemplateValidator
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void validate(ObjectTemplate const & objectTemplate) = 0;
	};

	// Replaces (and releases) any earlier implementation; an empty pointer switches it off.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static void validate(ObjectTemplate const & objectTemplate);

private:
	static void remove();
};

#endif
