#include "ooxml/docx/logic/Namespaces.h"

namespace OOX::Logic::Namespaces
{
#define TX_NS_WPC L" xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\""
#define TX_NS_MC L" xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
#define TX_NS_O L" xmlns:o=\"urn:schemas-microsoft-com:office:office\""
#define TX_NS_R L" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
#define TX_NS_M L" xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
#define TX_NS_V L" xmlns:v=\"urn:schemas-microsoft-com:vml\""
#define TX_NS_WP14 L" xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\""
#define TX_NS_WP L" xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
#define TX_NS_W10 L" xmlns:w10=\"urn:schemas-microsoft-com:office:word\""
#define TX_NS_W L" xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
#define TX_NS_W14 L" xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
#define TX_NS_W15 L" xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""
#define TX_NS_WPG L" xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\""
#define TX_NS_WPI L" xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\""
#define TX_NS_WNE L" xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\""
#define TX_NS_A L" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
#define TX_NS_WPS L" xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""

    const std::wstring_view kDocumentRoot = TX_NS_WPC TX_NS_MC TX_NS_O TX_NS_R TX_NS_M TX_NS_V TX_NS_WP14 TX_NS_WP
        TX_NS_W10 TX_NS_W TX_NS_W14 TX_NS_W15 TX_NS_WPG TX_NS_WPI TX_NS_WNE TX_NS_A TX_NS_WPS;
    const std::wstring_view kNotesRoot = TX_NS_WPC TX_NS_MC TX_NS_O TX_NS_R TX_NS_M TX_NS_V TX_NS_WP14 TX_NS_WP
        TX_NS_W10 TX_NS_W TX_NS_W14 TX_NS_W15 TX_NS_WPG TX_NS_WPI TX_NS_WNE TX_NS_WPS TX_NS_A;
    const std::wstring_view kPictureWrapperStart = L"<root" TX_NS_WPC TX_NS_MC TX_NS_O TX_NS_R TX_NS_M TX_NS_V
        TX_NS_WP14 TX_NS_WP TX_NS_W10 TX_NS_W TX_NS_W14 TX_NS_WPG TX_NS_WPI TX_NS_WNE TX_NS_WPS L">";
}
