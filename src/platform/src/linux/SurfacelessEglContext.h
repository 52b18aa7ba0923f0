#ifndef INCLUDED_SurfacelessEglContext_H
#define INCLUDED_SurfacelessEglContext_H

#include <string>

// An OpenGL ES 1.1 context without a window: Mesa's surfaceless EGL platform, drawn by its
// software renderer. The context has no framebuffer of its own; whoever draws makes one
// (headless/ViewFramebuffer) and binds it. Mesa's configuration list starts with 10-10-10
// colour, so the configuration is picked by hand: RGB565 with a 24-bit depth buffer, as the
// view asks of every platform. One context per object, current on the thread that made it
// until the object goes.
class SurfacelessEglContext
{
public:
	SurfacelessEglContext();
	~SurfacelessEglContext();
	SurfacelessEglContext(SurfacelessEglContext const &) = delete;
	SurfacelessEglContext & operator=(SurfacelessEglContext const &) = delete;

	// Makes the display and the context and makes the context current; false, with what
	// failed in `error`, when Mesa's surfaceless platform or the configuration is missing.
	bool create(std::string & error);
	bool isCreated() const;
	void makeCurrent() const;

	// The context's entry points by name, OES ones included; null when there is none.
	static void * getProcAddress(char const * name);

private:
	void destroy();

	void * m_display;
	void * m_context;
};

#endif
