// The Windows program file as Windows reads it: the icon group the window
// icon comes from, the manifest, and the version shown in its properties.
#include "tests/platform/started_program.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <cstring>
#include <vector>

#include <windows.h>

namespace
{

#pragma pack(push, 2)
// Read straight over the first bytes of the group resource, so the fields must keep this order and
// these widths: three WORDs, six bytes.
struct IconGroupHeader
{
    WORD reserved, type, count;
};
// One image's entry: four BYTEs, two WORDs, a DWORD and a WORD, 14 bytes under the two-byte
// packing. Default alignment would pad it to 16, and both the size check and the step from one
// entry to the next would be wrong.
struct IconGroupEntry
{
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

class ProgramFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Mapped as data, the program's resources can be read without running any of its code.
        module = LoadLibraryExW(Path().c_str(), NULL,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr) << StartedProgram::ConverterPath();
    }
    void TearDown() override
    {
        // TearDown runs even after the assertion in SetUp has failed, when there is nothing to
        // free.
        if ( module )
            FreeLibrary(module);
    }

    static std::wstring Path()
    {
        return wxString::FromUTF8(StartedProgram::ConverterPath()).ToStdWstring();
    }

    // A resource's bytes, empty when the program has no such resource.
    std::string Resource(const wchar_t* name, const wchar_t* type)
    {
        HRSRC found = FindResourceW(module, name, type);
        if ( !found )
            return std::string();
        // The pointer leads into the mapped module and needs no release of its own, but ends with
        // the module, so the bytes are copied out. The explicit length keeps zero bytes inside the
        // data.
        const char* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
        return std::string(data, SizeofResource(module, found));
    }

    HMODULE module = NULL;
};

} // namespace

TEST_F(ProgramFile, IconGroupHas32And16PixelImagesOf16Colours)
{
    const std::string group = Resource(L"VLICON", MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    ASSERT_GE(group.size(), sizeof(IconGroupHeader));
    IconGroupHeader header;
    std::memcpy(&header, group.data(), sizeof(header));
    ASSERT_EQ(header.count, 2);
    // Two entries make 6 + 2 * 14 = 34 bytes. Asserting it first keeps the copies in the loop
    // inside the group; the second entry starts at 6 + 14 = 20.
    ASSERT_EQ(group.size(), sizeof(header) + 2 * sizeof(IconGroupEntry));

    std::vector<int> sizes;
    for ( int i = 0; i < header.count; ++i )
    {
        IconGroupEntry entry;
        std::memcpy(&entry, group.data() + sizeof(header) + i * sizeof(entry), sizeof(entry));
        EXPECT_EQ(entry.width, entry.height);
        EXPECT_EQ(entry.colourCount, 16);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bitCount, 4);
        sizes.push_back(entry.width);
    }
    EXPECT_EQ(sizes, (std::vector<int>{ 32, 16 }));
}

TEST_F(ProgramFile, ManifestAsksForThemedControlsAndEachScreensScale)
{
    // A missing manifest comes back empty, so both searches then fail.
    const std::string manifest = Resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
}

TEST_F(ProgramFile, PropertiesNameTheProductAndItsVersion)
{
    const std::wstring path = Path();
    // The size is 0 when there is no version information, which leaves the buffer empty and ends
    // the test at the next line.
    std::vector<char> info(GetFileVersionInfoSizeW(path.c_str(), NULL));
    ASSERT_FALSE(info.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, info.size(), info.data()));

    // VerQueryValueW hands back a pointer into info, so the text is copied. A missing key gives an
    // empty string, which the comparisons below report by name.
    auto text = [&](const wchar_t* key)
    {
        void* value = NULL;
        UINT length = 0;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + key;
        if ( !VerQueryValueW(info.data(), query.c_str(), &value, &length) || !value )
            return wxString();
        return wxString(static_cast<const wchar_t*>(value));
    };
    EXPECT_EQ(text(L"ProductName"), "Velmora Units Converter");
    EXPECT_EQ(text(L"FileDescription"), "Velmora Units Converter");
    EXPECT_EQ(text(L"CompanyName"), "Velmora");
    EXPECT_EQ(text(L"ProductVersion"), CONVERTER_VERSION);
    EXPECT_EQ(text(L"FileVersion"), CONVERTER_VERSION);

    VS_FIXEDFILEINFO* fixed = NULL;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // Each half holds two 16-bit numbers: 1.2.3 is stored as 0x00010002 and 0x00030000. The fourth
    // number, the low word of the second half, is not compared.
    EXPECT_EQ(wxString::Format("%u.%u.%u", HIWORD(fixed->dwFileVersionMS),
                               LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS)),
              CONVERTER_VERSION);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}
