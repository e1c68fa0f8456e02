/*
 * Holds one fixed server reply as raw JSON: four answers in two categories, then four products.
 */
#pragma once
// The popover configuration the dialog tests are served; LOGO stands for the logo address.
#include <QByteArray>

// Tests address the answers by position: 0 and 1 have no text box, 2 and 3 have one. The product
// list must stay the last member of data, because the reply without products is made by cutting
// the text at its name.
static const QByteArray kPopover = R"({"code":1,"data":{"popover_config":[
 {"cate_num":1,"config":[{"enable_textbox":0,"question":"I want a newer version"}]},
 {"cate_num":2,"config":[{"enable_textbox":0,"question":"The repair did not solve my problem"},
   {"enable_textbox":1,"question":"The program is too hard to use","box_prompt":"Tell us what was hard"},
   {"enable_textbox":1,"question":"Other reasons","box_prompt":"Please tell us more"}]}],
 "recommended_product":[
  {"product":"Brannoch Phone Transfer","brief":"Move photos, music and messages between phones","img":"LOGO","link":"https://www.brannoch.example/transfer"},
  {"product":"Brannoch Data Rescue","brief":"Bring back deleted files from phones and computers","img":"LOGO","link":"https://www.brannoch.example/rescue"},
  {"product":"Brannoch Screen Unlock","brief":"Remove a forgotten screen lock","img":"LOGO","link":"https://www.brannoch.example/unlock"},
  {"product":"Brannoch Video Studio","brief":"Cut, join and convert videos in minutes with many effects and templates","img":"LOGO","link":"https://www.brannoch.example/video"}]}})";
