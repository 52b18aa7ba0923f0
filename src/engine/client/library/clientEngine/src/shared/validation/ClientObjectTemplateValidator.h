#ifndef INCLUDED_ClientObjectTemplateValidator_H
#define INCLUDED_ClientObjectTemplateValidator_H

// The client's check of an object template's textures: it makes an object of the template
// and, when the object has an appearance, puts it in the world for the time of the check.
// The check of its shaders' textures (a tag without a texture, "texture/unassigned.dds" or a
// "/default_" texture) waits for the shaders; a template without an appearance is never
// looked at further. Nothing is refused.
class ClientObjectTemplateValidator
{
public:
	// Hands the check to the engine; the ExitChain takes it back.
	static void install();

private:
	static void remove();
};

#endif
