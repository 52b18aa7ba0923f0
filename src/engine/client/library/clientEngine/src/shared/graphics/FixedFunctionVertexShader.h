#ifndef INCLUDED_FixedFunctionVertexShader_H
#define INCLUDED_FixedFunctionVertexShader_H

#include "shared/graphics/VertexShader.h"

#include <memory>

class DataFileReadInterface;

// A vertex shader for the fixed-function pipeline (form "VSFF"): three switches of the
// transform and fog stage.
//
//   FORM "VSFF" > FORM "0001" > CHUNK "DATA": int8 screen space, int8 a flag nothing
//   consults, int8 black fog (each true when not 0)
//
// Screen space draws in pixels with an orthographic projection and an identity view; black
// fog fogs toward black with zero alpha instead of the fog colour. Another version is fatal.
class FixedFunctionVertexShader : public VertexShader
{
public:
	// Binds "VSFF" in VertexShaderList; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<VertexShader> create(CrcString const & fileName, DataFileReadInterface & reader);

	FixedFunctionVertexShader(CrcString const & fileName, DataFileReadInterface & reader);
	~FixedFunctionVertexShader() override;

	bool isScreenSpace() const { return m_screenSpace; }
	bool isBlackFog() const { return m_blackFog; }

	void prepare() const override;
	// Reads the file again, over the three switches.
	void reload() override;

private:
	static void remove();

	void load(DataFileReadInterface & reader);

	bool m_screenSpace;
	bool m_vertexFlag1;
	bool m_blackFog;
};

#endif
